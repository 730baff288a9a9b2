<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ fehlt" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld h" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Tage" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id=" · %@ %lld %%" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ zurückgesetzt" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="KW %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: %lld °C" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@, %@%@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="· %@ · %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
    <message id="Nicht verbunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Link">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tastenkürzel, ⌘-Ziffern und Wischen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Format">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Details">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Version">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Build">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bundle-ID">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="⌘ zeigt Nummern, ⌘1 … ⌘9 springt zur Seite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Solange ⌘ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Status">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="⌘%lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die ⌘-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die ⌘-Ziffern, Systemsteuerungen und das Lesen anderer Fenster.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit ⇧⌥ feiner).">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Position">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ …" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Name">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, ⌘ und ⇧ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ · %lld %" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Prozentpunkte verbraucht" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="OK">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="an">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="offen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ %lld %" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ %" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ von %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
