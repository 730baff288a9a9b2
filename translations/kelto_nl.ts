<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 uur + week (gekoppeld)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>Altijd 5 uur</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>Altijd de week</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>Spatie</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>Zoals het systeem</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>Altijd beperkt</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>Wit</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>Zwart</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>Roze</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>Rood</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>Geen</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>Violet</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>Groen</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Oranje</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>Blauw</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>Geel</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>Eerste pagina</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>Laatst geopende pagina</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>Laag</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>Gemiddeld</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>Hoog</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>Nu zoeken…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>Updates</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>Instellingen…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>Map met aanbieders openen</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>kelto afsluiten</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>Updates zijn beschikbaar vanaf de openbare release. Deze lokale preview wordt direct op je computer bijgewerkt.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>Automatisch naar updates zoeken</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>Eén keer per dag. Er wordt pas iets geïnstalleerd als je akkoord gaat.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Laatst gezocht: %@</numerusform>
            <numerusform>Laatst gezocht: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>Aanbieders</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>Algemeen</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>Taal</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>Uiterlijk</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>Gedrag</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>Naast de notch</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>Pagina&apos;s en widgets</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>Meldingen</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>Toetsenbord en touchpad</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>Gebruiksweergave</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>Chat</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>Plank</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>Klembord</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>Batterijen van apparaten</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>Rechten</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>Over kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>kelto instellen</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>Later instellen</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>Naar de notch</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – Instellingen</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>Timer afgelopen</translation>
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
        <translation>Pauze</translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation>Liquid Glass</translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation>Liquid Glass met verloop</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>Rookglas</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>Helder rookglas</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>Puur zwart, zoals de hardware-notch</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>Helder glas, de kleuren erachter verzacht</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>Bovenaan zwart, naar onderen overlopend in Liquid Glass</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>Bovenaan zwart, naar onderen overlopend in getint glas</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>Bovenaan zwart, naar onderen overlopend in helder glas</translation>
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
        <translation>Uiterst links</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>Uiterst rechts</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>Links binnen</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>Rechts binnen</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>Smal</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normaal</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>Breed</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>Zeer breed</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>Linksboven</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>Midden boven (notch)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>Rechtsboven</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>Linksonder</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>Midden onder</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>Rechtsonder</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>Linkerrand</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>Rechterrand</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>Timer</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>Muziek</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>Agents</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>Gekopieerd</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>Agenda</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>Weer</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>Wakker</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>Chats en sessies</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>Sessies</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>Notitie</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>Taken</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Systeem</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>Bediening</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>Batterijen</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>Pomodoro: focus en pauze</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Wat Spotify afspeelt</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>Hoeveel er bij elke agent over is</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>Bestanden op de plank</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>Recent gekopieerd</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>Afspraken van vandaag en morgen</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>Temperatuur en lucht</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>De computer wakker houden</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>Recente chats en projecten, direct verder in Claude Code of Codex</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>Lopende Claude- en Codex-sessies</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>Een notitie die blijft</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>Open herinneringen afvinken</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>Processor, geheugen, schijf</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>Bediening: helderheid, geluid, wifi, Bluetooth, donkere modus</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>Laadniveau en batterijverloop van vandaag</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>Recente banners van andere apps</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>Pictogram</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>Half, laag</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>Half, hoog</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>Klein</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>Groot</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>Groot, halve breedte</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>Groot, volle breedte</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>Notch geopend</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>De plank heeft de bestanden niet aangenomen</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>Je hebt geen plank</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>Voeg de plank-widget toe aan een pagina.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>Klaar — je kunt dit venster sluiten. kelto controleert de aanmelding zo opnieuw.</translation>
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
            <numerusform>„%@” ontbreekt</numerusform>
            <numerusform>„%@” ontbreekt</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” heeft het verkeerde type</numerusform>
            <numerusform>„%@” heeft het verkeerde type</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>niet op deze computer</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>alleen chat</translation>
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
            <numerusform>%@: geen geldige JSON (%@)</numerusform>
            <numerusform>%@: geen geldige JSON (%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: het bestand is te groot</numerusform>
            <numerusform>%@: het bestand is te groot</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>geen JSON-object</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@” is ingebouwd</numerusform>
            <numerusform>%@: „%@” is ingebouwd</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@” is niet bruikbaar als ID</numerusform>
            <numerusform>%@: „%@” is niet bruikbaar als ID</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@” bestaat al</numerusform>
            <numerusform>%@: „%@” bestaat al</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” is geen gewoon bestand.</numerusform>
            <numerusform>„%@” is geen gewoon bestand.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Het bestand „%@” bestaat al.</numerusform>
            <numerusform>Het bestand „%@” bestaat al.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” is niet bruikbaar als ID</numerusform>
            <numerusform>„%@” is niet bruikbaar als ID</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>De map „%@” kon niet worden aangemaakt.</numerusform>
            <numerusform>De map „%@” kon niet worden aangemaakt.</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Het bestand kon niet worden geschreven: %@</numerusform>
            <numerusform>Het bestand kon niet worden geschreven: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>De aanbieder heeft een naam nodig.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>De sleutelbos heeft de sleutel niet aangenomen.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>vol</translation>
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
        <translation>Limiet</translation>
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
            <numerusform>%lld u</numerusform>
            <numerusform>%lld u</numerusform>
        </translation>
    </message>
    <message id="%lld Tage" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld dag</numerusform>
            <numerusform>%lld dagen</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minuut</numerusform>
            <numerusform>%lld minuten</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld uur</numerusform>
            <numerusform>%lld uur</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>Via Codex: de Codex-opdrachtregel van OpenAI, aangemeld met je ChatGPT-account. kelto leest geen chats uit de ChatGPT-app zelf.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Via Claude Code, aangemeld met je Claude-account. kelto leest geen chats op %@ of in Cowork.</numerusform>
            <numerusform>Via Claude Code, aangemeld met je Claude-account. kelto leest geen chats op %@ of in Cowork.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Er is een officiële Gemini-opdrachtregel met Google-aanmelding; kelto ondersteunt die nog niet.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>Alleen weekgebruik, gelezen uit de Grok Bot-app via toegankelijkheid. Geen chat.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q heeft een officiële opdrachtregel; kelto ondersteunt die nog niet.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>Tool niet geïnstalleerd</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>Aanmelding nodig</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>Toegang tot „Toegankelijkheid” nodig</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>Aanmelden…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>Gebruik uit een bestand</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>Gebruik uit een opdracht</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>Chat via HTTP</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>Chat via een opdracht</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>Zonder gebruik en chat</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>Ingebouwd in kelto</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>Door jou toegevoegd</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>Alleen in de browser</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>Aanmelding</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>Gebruik</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto controleert of en met welk account de tool is aangemeld, en meldt hem aan.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>De notch toont hoeveel van de limiet is gebruikt.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>In de notch met deze aanbieder schrijven.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>Lopende sessies op deze computer verschijnen in de notch.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>Verbonden</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>Status niet gecontroleerd</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>Beschikbaar — nog niet ingesteld</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>Binnenkort</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>Ingesteld</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>Controleren…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>Rond de aanmelding af in de browser…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>Toegevoegd · verbinding niet te controleren</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>Nog niet ingesteld</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Via Claude Code (opdrachtregel), met je Claude-account</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>Via de Codex-opdrachtregel van OpenAI, aangemeld met je ChatGPT-account</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Leest het weekgebruik uit de Grok Bot-app; heeft toegankelijkheid nodig</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Het aanmeldbestand van Claude Code is toegankelijk voor anderen (chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Het aanmeldbestand van Claude Code is geen gewoon bestand van jezelf (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>Aanmeldbestand van Claude Code niet leesbaar (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code is niet aangemeld</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>Sta toegang tot de aanmelding van Claude toe onder Instellingen → Rechten</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Aanmelding bij Claude Code verlopen sinds %@</numerusform>
            <numerusform>Aanmelding bij Claude Code verlopen sinds %@</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>Toegang toegestaan. kelto kan de limieten van Claude lezen.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>Toegang toegestaan. Je aanmelding bij Claude Code is verlopen; meld je opnieuw aan bij de aanbieder.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic niet bereikbaar</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Claude-aanmelding verlopen</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic antwoordt %lld</numerusform>
            <numerusform>Anthropic antwoordt %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Limiet bereikt · vrij vanaf %@</numerusform>
            <numerusform>Limiet bereikt · vrij vanaf %@</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>van %@ in 5 uur</numerusform>
            <numerusform>van %@ in 5 uur</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>niets gebruikt in 5 uur</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>in 5 uur · geen limiet ingesteld</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>niet aangemeld</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>vrij vanaf </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>tot </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>niet verbonden</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>geen gebruiksgegevens</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>geen vensterlimiet</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vrij vanaf %@</numerusform>
            <numerusform>vrij vanaf %@</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>aanmelden</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>toestaan</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>vrij</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>reset %@</numerusform>
            <numerusform>reset %@</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tot %@</numerusform>
            <numerusform>tot %@</numerusform>
        </translation>
    </message>
    <message id=" · %@ %lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · %@ %lld%%</numerusform>
            <numerusform> · %@ %lld%%</numerusform>
        </translation>
    </message>
    <message id="%@ zurückgesetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ gereset</numerusform>
            <numerusform>%@ gereset</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>nog geen gebruik gelezen</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto heeft geen toegang tot toegankelijkheid</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>geen gebruik gemeld</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>Limiet bereikt · geen vrijgavetijd gemeld</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>Vrijgavetijd bereikt · gebruiksgegevens worden bijgewerkt</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Weer beschikbaar vanaf %@</numerusform>
            <numerusform>Weer beschikbaar vanaf %@</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>in de wachtrij</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>bezig</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>wacht op jou</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>klaar</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>fout</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>afgebroken</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: fout</numerusform>
            <numerusform>%@: fout</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: afgebroken</numerusform>
            <numerusform>%@: afgebroken</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is klaar</numerusform>
            <numerusform>%@ is klaar</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>Tool</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>Zonder titel</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>Nieuwe melding</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>gereed</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 schrijft</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>Geluidsuitvoer</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>Netvoeding aangesloten</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>Netvoeding losgekoppeld</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Caps Lock</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>Aan</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>Uit</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>Niets</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>Agentbalken</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>Agentringen</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>Hoofdagent %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>Hoofdagent als ring</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>Volgende reset</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>Chatstatus</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>Tijd</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>Datum</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>Weeknummer</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>Tweede tijdzone</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>Aftellen</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>Voortgang van de dag</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>Voortgang van het jaar</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>Zonsopkomst/-ondergang</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>Maanfase</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>Volgende afspraak</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>Herinneringen</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>Bladwijzer</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>Eigen tekst</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>Batterij</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>Geheugen</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>Vrije schijfruimte</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>Netwerksnelheid</translation>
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
        <translation>Toetsenbordtaal</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>Camera en microfoon</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>Wakker blijven</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>Zonder project</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>zojuist</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Afbeelding %@ om %@</numerusform>
            <numerusform>Afbeelding %@ om %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>Kaartgrootte</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>Kleine kaarten</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>Grote kaarten</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>zojuist</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld min geleden</numerusform>
            <numerusform>%lld min geleden</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld u geleden</numerusform>
            <numerusform>%lld u geleden</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>gisteren</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld dag geleden</numerusform>
            <numerusform>%lld dagen geleden</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>Alle meldingen</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld procent</numerusform>
            <numerusform>%lld procent</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>Opent de melding in de bijbehorende app</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>Sluiten (Esc)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>Lijst sluiten</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>Alles wissen</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>Meldingen van andere apps</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nog %lld tonen</numerusform>
            <numerusform>Nog %lld tonen</numerusform>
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
        <translation>Geen meldingen</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Openen in %@</numerusform>
            <numerusform>Openen in %@</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>Uit de lijst van kelto verwijderen — de melding zelf blijft</translation>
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
        <translation>Melding</translation>
    </message>
    <message id="+%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>+%lld</numerusform>
            <numerusform>+%lld</numerusform>
        </translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Start</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pagina %lld</numerusform>
            <numerusform>Pagina %lld</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>Pagina toevoegen</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>Instellingen</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>Verwijderen</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: wakker blijven</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>Onbeperkt</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15 minuten</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30 minuten</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1 uur</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 uur</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 uur</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ reset %@</numerusform>
            <numerusform>%@ · %@ reset %@</numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld u %lld min</numerusform>
            <numerusform>%lld u %lld min</numerusform>
        </translation>
    </message>
    <message id="Neumond">
        <source></source>
        <translation>Nieuwe maan</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>Halve maan</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>Volle maan</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>Wassend</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>Afnemend</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>uit</translation>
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
            <numerusform>Wk %lld</numerusform>
            <numerusform>Wk %lld</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Tekst</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>Vul een plaats in onder Instellingen → Pagina&apos;s en widgets</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>Zonsopkomst</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>Zonsondergang</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>Zonnig</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>Helder</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>Overwegend zonnig</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>Overwegend helder</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>Half bewolkt</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>Mist</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>Motregen</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>Aanvriezende motregen</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>Lichte regen</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>Regen</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>Zware regen</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>Aanvriezende regen</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>Sneeuw</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>Motsneeuw</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>Regenbuien</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>Sneeuwbuien</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>Onweer</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>Onweer met hagel</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>Bewolkt</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>Geen plaats ingesteld</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>Laden…</translation>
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
        <translation>Londen</translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation>Berlijn</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>Istanboel</translation>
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
        <translation>Tokio</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>Sydney</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Bladwijzer %@ openen</numerusform>
            <numerusform>Bladwijzer %@ openen</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Vul een adres in onder Instellingen → Pagina&apos;s en widgets</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>nu</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is klaar en wacht op jou</numerusform>
            <numerusform>%@ is klaar en wacht op jou</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld van %lld sessies bezig</numerusform>
            <numerusform>%lld van %lld sessies bezig</numerusform>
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
        <translation>Vul een plaats in onder Instellingen → Pagina&apos;s en widgets</translation>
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
        <translation>vandaag</translation>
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
            <numerusform>%@ verwijderen</numerusform>
            <numerusform>%@ verwijderen</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ naar links</numerusform>
            <numerusform>%@ naar links</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ naar rechts</numerusform>
            <numerusform>%@ naar rechts</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Grootte: %@</numerusform>
            <numerusform>Grootte: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Naar pagina %lld</numerusform>
            <numerusform>Naar pagina %lld</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>Slepen wijzigt de grootte</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Grootte van %@ wijzigen</numerusform>
            <numerusform>Grootte van %@ wijzigen</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hier een widget plaatsen (%@)</numerusform>
            <numerusform>Hier een widget plaatsen (%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Lege plek, kolom %lld, rij %lld</numerusform>
            <numerusform>Lege plek, kolom %lld, rij %lld</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>Widgets kiezen</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>Deze pagina is leeg</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>Klaar</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>Widgets bewerken…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Slepen verdeelt de breedte tussen %@ en %@</numerusform>
            <numerusform>Slepen verdeelt de breedte tussen %@ en %@</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Grens tussen %@ en %@</numerusform>
            <numerusform>Grens tussen %@ en %@</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>Grootte kiezen</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>Alleen deze grootte</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Grootte %@</numerusform>
            <numerusform>Grootte %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — zoals het nu is</numerusform>
            <numerusform>%@ — zoals het nu is</numerusform>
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
            <numerusform>%@: geen ruimte in de rij</numerusform>
            <numerusform>%@: geen ruimte in de rij</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>Toont wat er loopt — timer, werkende agents, muziek. Loopt er niets, dan wat je hier kiest.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>Automatisch</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>Aan de pagina toevoegen</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: geen ruimte — verwijder of verklein eerst een widget</numerusform>
            <numerusform>%@: geen ruimte — verwijder of verklein eerst een widget</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>Geen ruimte op deze pagina</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>Alle widgets zijn al geplaatst</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>Verwerpen</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>Toepassen</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>Pagina toch houden</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>Pagina verwijderen</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>Geen pagina meer vrij</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>Al alleen</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>Loslaten opent een nieuwe pagina met deze widget</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>Hier kan geen nieuwe pagina</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ Standaard</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>Bewerken</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Complicatie %@ verwijderen</numerusform>
            <numerusform>Complicatie %@ verwijderen</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>Slepen of klikken: klein</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>Slepen of klikken: groot, de hele kant</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ verkleinen</numerusform>
            <numerusform>%@ verkleinen</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ vergroten</numerusform>
            <numerusform>%@ vergroten</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>Pagina toch houden</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>Pagina verwijderen — bevestig met ✓</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pagina %lld houden</numerusform>
            <numerusform>Pagina %lld houden</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pagina %lld verwijderen</numerusform>
            <numerusform>Pagina %lld verwijderen</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code is niet aangemeld — klik op „aanmelden” op het tabblad Agents.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>Geen antwoord na 10 minuten</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code is gestopt (%d)</numerusform>
            <numerusform>Claude Code is gestopt (%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex is niet aangemeld — klik op „aanmelden” op het tabblad Agents.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>Code</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>Kies eerst een bestaande projectmap voor Code.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>Geen antwoord</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>Codex-CLI niet gevonden</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Claude Code niet gevonden</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>Deze sessie kan niet worden hervat.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>De oorspronkelijke projectmap is niet meer beschikbaar.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Installeer de %@-opdrachtregel om hier te antwoorden.</numerusform>
            <numerusform>Installeer de %@-opdrachtregel om hier te antwoorden.</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>In dit project loopt al een antwoord in kelto.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>Deze sessie is zojuist elders bewerkt. Antwoorden kan weer na een korte rustpauze.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>Aanmelding gewijzigd of niet gereed — controleer de aanbieder.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>De chat is intussen elders gewijzigd. Open hem opnieuw.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>Geen antwoord na 15 minuten</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>Sessie of projectmap ongeldig</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>Ongeldig sessieantwoord</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex is gestopt (%d)</numerusform>
            <numerusform>Codex is gestopt (%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standaard</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>Zeer hoog</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>Maximaal</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>Minimaal</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Map waarin %@ moet werken</numerusform>
            <numerusform>Map waarin %@ moet werken</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>Kiezen</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Voor %@ is geen chat beschreven</numerusform>
            <numerusform>Voor %@ is geen chat beschreven</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>Het antwoordbestand voor Codex kan niet worden aangemaakt.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Antwoord %lld</numerusform>
            <numerusform>Antwoord %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Niet bereikbaar: %@</numerusform>
            <numerusform>Niet bereikbaar: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>Het antwoord is te groot.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>time-out</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ongeldig adres: %@</numerusform>
            <numerusform>Ongeldig adres: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Het token gaat alleen via https of naar deze computer: %@</numerusform>
            <numerusform>Het token gaat alleen via https of naar deze computer: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Geen antwoord (%d)</numerusform>
            <numerusform>Geen antwoord (%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>Geen opdracht beschreven</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ niet gevonden</numerusform>
            <numerusform>%@ niet gevonden</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>Aanbieders instellen</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>Nog geen agent verbonden</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Verbind je Claude- of Codex-account</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · scrollen wisselt tussen beide limieten, 5 u en week</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · klikken</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · laatste stand</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>Kopiëren</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>Code kopiëren</translation>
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
        <translation>Spotify reageert niet</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>Open eerst Spotify en probeer het dan opnieuw.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Bediening van Spotify toegestaan.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>Vorige</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>Volgende</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>Willekeurig: aan</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>Willekeurig: uit</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>Afspelen</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Spotify openen</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify draait niet</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify speelt niets af</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>Geen toegang</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>Er speelt niets</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>Nieuwe chat beginnen</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>Nieuwe chat</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Standaard · %@</numerusform>
            <numerusform>Standaard · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>Inspanning</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>Andere map…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>Chat — alleen gesprek, geen tools</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>Code — werkt in de projectmap, mag bestanden wijzigen</translation>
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
        <translation>Verder in het project…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>Antwoord versturen</translation>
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
        <translation>, loopt nu</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>Alle sessies</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · vanuit de terminal</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · vanuit de %@</numerusform>
            <numerusform> · vanuit de %@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>Codex-app</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>Claude-app</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is bezig…</numerusform>
            <numerusform>%@ is bezig…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>Naar deze sessie wisselen</translation>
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
        <translation>bezig</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>wacht</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>Geen sessie</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld bezig</numerusform>
            <numerusform>%lld bezig</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>allemaal wachtend</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sessies: %lld, </numerusform>
            <numerusform>Sessies: %lld, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>Sessie</translation>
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
        <translation>In chat openen</translation>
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
        <translation>Start Claude Code of Codex in een terminal</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>Huidige chat</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>Alle</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>Alle projecten</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>Chats vernieuwen</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>De projectmap ontbreekt of de chat is nog bezig. Controleer dat eerst.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>Chats worden gelezen…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>Geen lokale chats</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code en Codex · Nieuwe chats kun je hier meteen beginnen.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>Alle chats</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>In een project werken</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>Code mag bestanden in het gekozen project wijzigen.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>Zonder project · alleen gesprek</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>Andere projectmap…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>Projectmap</translation>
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
        <translation>Recente chats tonen</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>Actieve sessies tonen</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>De chat loopt via je account</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ schrijft…</numerusform>
            <numerusform>%@ schrijft…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Bericht aan %@…</numerusform>
            <numerusform>Bericht aan %@…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nieuwe chat met %@</numerusform>
            <numerusform>Nieuwe chat met %@</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>Model, inspanning en modus stel je hierboven in.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>Begin hieronder te typen — Enter verstuurt.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>Bericht versturen</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>Niet verbonden</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>Geen accessoire met openbare batterijdienst gevonden</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>Zoeken naar accessoires met batterijdienst…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>Accessoire verbinden…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth niet beschikbaar</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>Accessoire losgekoppeld. Het laatste niveau blijft zichtbaar met tijdstip.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>Batterijniveau ontvangen</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>Telefoonkoppelingsdienst niet bereikbaar</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>Verbinding verbroken. Koppel opnieuw om bij te werken.</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Verbonden met %@</numerusform>
            <numerusform>Verbonden met %@</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… ingekort: het bericht was te lang om helemaal te bewaren.</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>Twee grote naast elkaar</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>Drie naast elkaar, twee rijen</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ tekens</numerusform>
            <numerusform>%@ tekens</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld regel</numerusform>
            <numerusform>%lld regels</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>uit %@</numerusform>
            <numerusform>uit %@</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>vastgezet</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>Kleur</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>Afbeelding</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>Gedempt</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>Helderheid</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>Licht</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>Donker</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>Leeg laten</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>Elke agent als balk in zijn kleur</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>Elke agent als ring</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>Limiet van de hoofdagent</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>Hoofdagent als ring</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>Wanneer de krapste limiet wordt gereset</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>Werkende sessies, groen als ze klaar zijn</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>Een stip zolang een gesprek loopt</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>Uren en minuten</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>Weekdag en dag</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>ISO-weeknummer</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>De tijd elders</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>Dagen tot een datum</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>Focustimer zolang hij loopt</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>Hoeveel van de dag voorbij is</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>Hoeveel van het jaar voorbij is</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>Volgende zonsopkomst of -ondergang</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>Maanfase van vandaag</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>Minuten tot de afspraak</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>Open herinneringen</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>Eén website, één klik</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>Hoes zolang er muziek speelt</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>Een woord, een emoji</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>Laadniveau, rood onder 20%</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>Processorbelasting</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>Gebruikt geheugen</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>Vrije ruimte</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>Download per seconde</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>Uitvoervolume</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>Sinds de laatste herstart</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE, EN…</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>Licht op als vergrendeld</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>Groen/oranje bij gebruik</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>Aantal bestanden op de plank</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>Aantal gekopieerde items</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>Een kopje in een ring zolang de computer wakker wordt gehouden</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>Tijd</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>Dag en wereld</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>Computer</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@” is geen bekend veld</numerusform>
            <numerusform>%@: „%@” is geen bekend veld</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: opdracht „%@” niet gevonden</numerusform>
            <numerusform>%@: opdracht „%@” niet gevonden</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>De server antwoordt niet in HTTP.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Het adres verwijst door naar %@ — de chat volgt geen doorverwijzingen.</numerusform>
            <numerusform>Het adres verwijst door naar %@ — de chat volgt geen doorverwijzingen.</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>De server antwoordt (HTTP %lld).</numerusform>
            <numerusform>De server antwoordt (HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>De server antwoordt niet — afgebroken na %lld s.</numerusform>
            <numerusform>De server antwoordt niet — afgebroken na %lld s.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Het antwoord van de server is groter dan %lld KB — afgebroken.</numerusform>
            <numerusform>Het antwoord van de server is groter dan %lld KB — afgebroken.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>De server is niet bereikbaar: %@</numerusform>
            <numerusform>De server is niet bereikbaar: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>Het gebruiksbestand ontbreekt.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>Het gebruiksbestand bestaat (nog) niet — kelto leest het zodra het er is.</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>Gebruiksopdracht</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>Chatopdracht</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>Hervatopdracht</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>Er ontbreekt een naam.</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>Geen gebruik en geen chat — de aanbieder zou in kelto niets kunnen.</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ontbreekt.</numerusform>
            <numerusform>%@ ontbreekt.</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ start %@</numerusform>
            <numerusform>%@ start %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” is geen uitvoerbaar programma op deze computer.</numerusform>
            <numerusform>„%@” is geen uitvoerbaar programma op deze computer.</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ heeft {message} nodig voor je bericht.</numerusform>
            <numerusform>%@ heeft {message} nodig voor je bericht.</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>Het adres is geen geldige URL.</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>Alleen https — onversleuteld (http) alleen naar deze computer.</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Chat gaat naar %@</numerusform>
            <numerusform>Chat gaat naar %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>Het gebruik kon niet worden gelezen (geen JSON).</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>Het gebruik heeft geen „windows” — de notch toont dan geen balk.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Gebruik gelezen: %lld venster</numerusform>
            <numerusform>Gebruik gelezen: %lld vensters</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>Uit een bestand</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>Uit een opdracht</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>Geen</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>Opdracht</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>Geen chat</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>Nog geen aanbieder ingesteld</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ heeft nog iets nodig</numerusform>
            <numerusform>%@ heeft nog iets nodig</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>De AI-aanbieders waarmee kelto werkt — ingebouwd of door jou toegevoegd, met wat elk ervan kan.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>Hoe kelto start en waar je de instellingen vindt.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>De taal van kelto. Standaard is de app in het Engels.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>Hoe de geopende notch eruitziet — zwart, Liquid Glass of rookglas.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>Waar de notch zit en hoe hij op de aanwijzer reageert.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>Wat links en rechts naast de notch staat, gesloten en geopend.</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>Welke pagina&apos;s de geopende notch heeft en wat de widgets erop nodig hebben.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>De ballon die bij een melding uit de notch springt.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sneltoetsen, %@-cijfers en vegen.</numerusform>
            <numerusform>Sneltoetsen, %@-cijfers en vegen.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>Welke limieten de notch toont, waar ze vandaan komen en hoe vaak ze opnieuw worden gelezen.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>Met welke agent de chat in de notch praat.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>Bestanden die je op de notch sleept, voor later.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>Wat je kopieert, als lijst in de notch — tekst en afbeeldingen.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>Batterijniveaus van je telefoon en ondersteunde accessoires.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>Wat kelto van de desktop nodig heeft, waar het logboeken bewaart, en opnieuw beginnen.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>Versie en achtergrond.</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>Notch</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>Inhoud</translation>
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
        <translation>Verkleinen</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>Locatie verwijderen</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>Achtergrond verwijderen</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>Tekst herkennen</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>Tot één pdf</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>Comprimeren</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>Converteren…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>Verkleinen…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>Locatie verwijderen…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>Uitknippen…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>Tekst lezen…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>Pdf maken…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>Comprimeren…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ kan niet worden geschreven</numerusform>
            <numerusform>%@ kan niet worden geschreven</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>al kleiner dan %@ px</numerusform>
            <numerusform>al kleiner dan %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>geen afbeelding</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>geen onderwerp gevonden</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>geen tekst gevonden</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>onleesbaar</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>geen afbeelding of pdf</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>geen bestand leesbaar</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>geen schijfruimte meer</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>Afgebroken</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tekst gekopieerd (%lld regel)</numerusform>
            <numerusform>Tekst gekopieerd (%lld regels)</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 nieuw bestand</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld nieuw bestand</numerusform>
            <numerusform>%lld nieuwe bestanden</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld overgeslagen%@</numerusform>
            <numerusform>%lld overgeslagen%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>Niets te doen</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>zonder locatie</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Formaat</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>Een bestand is niet meer beschikbaar of kelto heeft er geen toegang toe.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>Niet alle bestanden konden op de plank worden gelegd. Controleer of ze nog beschikbaar zijn en of kelto er toegang toe heeft.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Op de plank — „%@” wacht niet, er loopt al een actie</numerusform>
            <numerusform>Op de plank — „%@” wacht niet, er loopt al een actie</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld pagina</numerusform>
            <numerusform>%lld pagina&apos;s</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Plank (%lld bestand)</numerusform>
            <numerusform>Plank (%lld bestanden)</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>Welkom bij kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>De notch bedienen</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>Welke aanbieders gebruik je?</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>Aanmelden</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Claude veilig verbinden</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>Verbinding controleren</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>Jouw widgets, jouw rechten</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>De afbeeldingstools ontbreken</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>Nogmaals klikken wist alle items, ook vastgezette</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>Alle items wissen</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>Echt alle items wissen</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>Lijst leegmaken</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>Zeker weten?</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>Groot bekijken</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>Helemaal lezen</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>Openen in browser</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>Losmaken</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>Vastzetten — blijft bovenaan en wordt nooit verwijderd</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>Uit de lijst verwijderen</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>Kopieert het item</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>Vastzetten</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>Openen</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>Afbeelding te groot</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>Tekst of app zoeken</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>Gekopieerde items doorzoeken</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Niets gevonden voor „%@”</numerusform>
            <numerusform>Niets gevonden voor „%@”</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>Klembordgeschiedenis staat uit</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>Nog niets gekopieerd</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>Instellingen → Klembord</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>Zodat gebaren in de geopende notch aankomen.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto gebruikt de toegankelijkheidsbus van de desktop (AT-SPI) voor betrouwbaar zijwaarts vegen, sommige sneltoetsen en systeembediening. Het gebruik van Grok en de optionele meldingenwidget hebben hem ook nodig.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>Zonder kun je kelto nog steeds gebruiken en door pagina&apos;s klikken. Gebaren en de genoemde functies kunnen beperkt zijn.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>Zet het alleen aan als je deze functies wilt. Je kunt het later weer uitzetten in de instellingen van je desktop.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>Deze desktop biedt geen toegankelijkheidsbus (AT-SPI).</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>Toegestaan</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>Nog niet toegestaan</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>Bekijken in systeeminstellingen…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>Toegankelijkheidsinstellingen openen…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>Zet daar toegankelijkheid aan en keer dan terug naar dit venster.</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>Toegankelijkheid aanzetten</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>Zet de toegankelijkheidsbus (AT-SPI) van deze sessie aan.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>Instellen</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>Niets te controleren.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>Kies wat je hebt — je hoeft niet alles te verbinden en kunt later meer toevoegen.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>Meer aanbieders — binnenkort of alleen in de browser</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>Je hebt Claude niet gekozen. Je gekozen aanbieders hebben geen toegang tot de aanmelding van Claude nodig.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>Lokale chats en projecten</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>Voor Codex en Claude Code leest kelto de lokale aanmeldstatus, gebruiksgegevens en sessies van die tools. Als je een chat voortzet, gaat je bericht via de gekozen tool naar de bijbehorende aanbieder.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto leest alleen de mappen van de projecten die je erin opent; er hoeft geen algemene toegang tot je bestanden te worden ingesteld.</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · Aanmelding</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Om de 5-uurs- en weeklimieten van Claude op te halen, leest kelto de aanmelding van Claude Code: het item „Claude Code-credentials” in je sleutelbos (Secret Service), of anders het eigen aanmeldbestand van Claude Code. De aanmelding wordt gebruikt voor het verzoek aan Anthropic; kelto bewaart er geen kopie van.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto leest de aanmelding op dezelfde manier als Claude Code zelf. Je geeft hier eenmalig toestemming en die blijft gelden. Zonder toestemming blijven de exacte limieten van Claude onbeschikbaar.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Toegang tot de aanmelding van Claude toestaan</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>Aanmelding lezen…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>Beweeg de aanwijzer naar het lipje bovenaan het scherm om kelto te openen.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>Je vindt deze installatie altijd terug onder Instellingen → Aanbieders → „Installatie tonen”.</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>Ontbrekende rechten kun je later verlenen onder Instellingen → Rechten. Je keuzes blijven behouden als je kelto bijwerkt.</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Geen agendadienst bereikbaar (Evolution Data Server). Je kunt toch verder.</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Als een taak van Claude Code of Codex klaar is, mislukt of stopt, kan je desktop je dat melden — ook als de notch dicht is. Een klik opent hem in de notch.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>Voltooide taken melden</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>Meldingen toestaan…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>Desktopmeldingen toegestaan</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Geen meldingsdienst bereikbaar (org.freedesktop.Notifications). Je kunt toch verder.</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Stap %lld van %lld</numerusform>
            <numerusform>Stap %lld van %lld</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>Overslaan</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>Installeren…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>Toestaan…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>Aanmelden in de terminal…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>Aanmeldpagina openen</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>Wachten op de aanmelding in de terminal…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>Geen aanbieder gekozen — je kunt kelto ook zo gebruiken en later een toevoegen onder Instellingen → Aanbieders.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>Aanmelden start de eigen aanmelding van de tool in je terminal, die de pagina van de aanbieder in de browser opent. Daarna leest kelto met welk account de tool is aangemeld.</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto toont je AI-aanbieders in de notch.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>Hoeveel van de limiet er over is</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>Chat en je Claude Code- en Codex-sessies — ga verder waar de aanbieder het toestaat</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>Een melding als een taak klaar is</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>Jij beslist over elke toegang</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>We leggen eerst het doel uit. Toestemming geef je zelf, in je desktop. Je kunt elke stap overslaan.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>Je AI-aanmelding blijft bij de aanbieder. Voor Claude kan je sleutelbos om zijn wachtwoord vragen; dat typ je alleen in het eigen venster van de sleutelbos.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>Er worden geen chats uit browsers of webapps gelezen. Wat een aanbieder niet officieel aanbiedt, toont kelto als „niet beschikbaar”.</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>Een abonnement omvat niet automatisch API-gebruik. Waar een API-sleutel nodig is, zegt kelto dat vooraf.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>Niet beschikbaar op dit systeem.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>Je hebt deze alleen nodig voor de widgets waar ze bij horen. Je hoeft ze nu niet in te stellen.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>Toont je afspraken van vandaag en morgen, gelezen uit de agenda&apos;s van je desktop (Evolution Data Server). De agendawidget leest je afspraken en maakt er geen aan.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>Toegang tot agenda vragen…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>Agenda-instellingen openen…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>Toont open taken, vinkt ze af als je klikt en kan nieuwe toevoegen. Daarvoor leest en schrijft kelto je takenlijsten.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>Toegang tot takenlijsten vragen…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>Instellingen van takenlijsten openen…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · Bediening</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>Leest het nummer dat speelt en bedient het afspelen op deze computer. Open eerst Spotify. Verbinden gebruikt de mediaspelerinterface van Spotify; er wordt geen andere app mee opengezet.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Spotify verbinden…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>Klembord en plank</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>Het klembord registreert wat je kopieert alleen als je de geschiedenis aanzet. De items blijven op deze computer; in de instellingen kun je apps uitsluiten.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>Klembordgeschiedenis aanzetten</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>De plank neemt bestanden aan die je erin sleept of kiest.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>kelto toont de batterij van deze computer zonder extra rechten. Accessoires worden via Bluetooth gelezen; een telefoon heeft een bevestigde koppeling nodig (KDE Connect); alleen in de buurt zijn is niet genoeg.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Bluetooth en het lokale netwerk worden pas gebruikt als je de apparaten instelt. Niet elk accessoire meldt zijn batterij.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>Deze optionele widget toont de meldingen die andere apps versturen. Appnamen en voorbeelden blijven voor de huidige sessie op deze computer. Zet hem later aan onder Instellingen → Meldingen; daar kun je voorbeelden verbergen.</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>Geopende notch</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>kelto tekent de glasstijlen zelf; de kleuren erachter schijnen niet door, het glas draagt alleen de gekozen kleur. Gesloten is de notch in elke stijl zwart.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>Glaskleur</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>De achtergrond geldt voor deze Rezir-voorvertoning.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>Kaart</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>„Zoals het systeem” volgt de instelling van de desktop om animaties te beperken.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>Schaduw onder de kaart</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>Laat de geopende kaart afsteken tegen het venster erachter.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>Animaties</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>„Altijd beperkt” vervangt de verende bewegingen door korte overgangen.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>Uiterlijk van de instellingen</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>„Zoals het systeem” volgt de lichte of donkere stijl van de desktop.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>Dit venster</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>De notch tekent zijn inhoud altijd licht op donker.</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>Chats en sessies toont de lokale geschiedenis van Claude Code en Codex. Je kunt ze direct voortzetten of opnieuw beginnen in het project. Code mag projectbestanden wijzigen; extra rechten worden nog steeds door de aanbieder gecontroleerd. Browserchats horen niet bij deze lokale geschiedenis.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>Aanbieders…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>Nog geen aanbieder met chat</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>Stel er een in, dan schrijf je ermee in de notch.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>Chatten met</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>Eigen aanbieders met chat verschijnen hier vanzelf.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>Geopende chat onthouden</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>Als je terugkomt, blijft dezelfde chat open. Anders zie je weer de recente chats en projecten. Concepten blijven bewaard.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. Ook in de notch, naast het zoekveld.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>Uit totdat je het aanzet. Wat wachtwoordbeheerders als verborgen markeren, komt nooit in de lijst. Een wachtwoord dat je zelf typt en kopieert, heeft die markering niet — daarom staat de schakelaar eerst uit.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>Gekopieerde items onthouden</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>Tekst van elke soort — links, fragmenten, nummers — en gekopieerde afbeeldingen, ook schermafbeeldingen.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>Toegang tot gekopieerde inhoud</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>Vrij — de desktop vraagt hier niet om</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>Wissen</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>Onthouden</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>Lijst</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>Nieuwste eerst, vastgezette helemaal bovenaan — ze tellen niet mee voor het maximum en worden nooit vanzelf verwijderd. In de notch: typen zoekt, ↑ ↓ selecteert, ⏎ kopieert, spatie klapt een kaart open. Alleen op deze computer opgeslagen, in „~/.local/share/kelto”.</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld item</numerusform>
            <numerusform>%lld items</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>Hoogstens</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>Tot de lijst vol is</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 dag</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 dagen</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 dagen</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>Bewaren</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>Kaarten</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>Nooit onthouden uit</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>Wat je in deze apps kopieert, wordt niet eens gelezen. Wachtwoordbeheerders staan hier vanaf het begin.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto herkent de app aan het proces van het actieve venster. Vensters van Wayland-apps en apps uit Flatpak zijn zo niet toe te wijzen – wat daarin wordt gekopieerd, houdt deze lijst niet tegen.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>App toevoegen…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>Nog niets</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>Lijst leegmaken?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>Alle onthouden items en afbeeldingen worden gewist, ook vastgezette.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, het figuurtje van kelto</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>met Rix</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Versie %@ (%@)</numerusform>
            <numerusform>Versie %@ (%@)</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>De notch als weergave voor je AI-agents — hoeveel Claude, Codex en Grok nog over hebben, plus plank, klembord, Spotify en een chat.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Details</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Versie</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>Build</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto heeft geen dockpictogram en geen venster — de notch is de app.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>Het autostartitem kon niet worden aangemaakt.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>Het autostartitem kon niet worden verwijderd.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>Weg naar de instellingen</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>Een van beide wegen blijft altijd aan. kelto opnieuw openen (vanuit het toepassingsmenu) brengt dit venster ook tevoorschijn.</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>Pictogram in het statusgebied</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>Een klik erop opent de instellingen.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>Tandwiel in de geopende notch</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>Helemaal rechts in de balk onder de kaart.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>Afsluiten</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>De notch verdwijnt tot kelto weer start.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>De keuze geldt alleen voor kelto. Engels is de standaardtaal.</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>Apptaal</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>kelto kon niet opnieuw worden gestart. Sluit de app af en open hem opnieuw.</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>Start kelto opnieuw om de gekozen taal overal te gebruiken.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>kelto opnieuw starten</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>Sneltoets verwijderen</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is al in gebruik door een ander programma. De vorige sneltoets blijft.</numerusform>
            <numerusform>%@ is al in gebruik door een ander programma. De vorige sneltoets blijft.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ bestaat niet op dit toetsenbord. De vorige sneltoets blijft.</numerusform>
            <numerusform>%@ bestaat niet op dit toetsenbord. De vorige sneltoets blijft.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>Deze sessie kent geen systeembrede sneltoetsen toe. De vorige sneltoets blijft.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>Druk op toetsen…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>Opnemen</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>Sneltoets</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>Zo geopend blijft de kaart open tot je de sneltoets nogmaals indrukt, op Escape drukt of ergens anders klikt.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>Notch openen en sluiten</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>In elke app, zonder rechten.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>In de geopende notch</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ toont nummers, %@ … %@ springt naar de pagina</numerusform>
            <numerusform>%@ toont nummers, %@ … %@ springt naar de pagina</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zolang %@ ingedrukt is, neemt de notch het toetsenbord over zonder de app ervoor te verdringen. Heeft de toegankelijkheidsbus nodig.</numerusform>
            <numerusform>Zolang %@ ingedrukt is, neemt de notch het toetsenbord over zonder de app ervoor te verdringen. Heeft de toegankelijkheidsbus nodig.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>Touchpad en muis</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>Zijwaarts vegen bladert</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>Twee vingers naar links of rechts boven de geopende kaart.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>Gevoeligheid</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>Hoe ver de volgende pagina binnengetrokken moet zijn: Laag een derde, Gemiddeld een kwart, Hoog een zevende. Een krachtige zwiep is altijd genoeg.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>Omhoog en omlaag wisselt tussen 5 uur en week</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>Op een pagina met de agentwidget, voor alle agents samen.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>Nog niet gevraagd</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>Geen meldingsdienst bereikbaar</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>De sessiebus laat kelto niet meeluisteren</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>Geen sessiebus om op mee te luisteren</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>Meldingen kunnen niet worden gevolgd</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>Luistert naar nieuwe banners</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>Ballon</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>Grootte</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>Groot is anderhalf keer zo groot als Gemiddeld, Klein een derde kleiner. Tekst en symbool groeien mee.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>Taken</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code en Codex: klaar, fout of afgebroken — als desktopmelding, elk maar één keer.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>Desktopmeldingen</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>Toestaan…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>Andere apps</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>Hiervoor luistert kelto op de sessiebus mee welke meldingen programma&apos;s naar de meldingsdienst sturen. De banner van de desktop verschijnt gewoon zoals altijd. Er wordt niets opgeslagen of gelogd; de lijst bestaat alleen in het geheugen.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>Meldingen van andere apps tonen</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>Banners van berichten, mail, agenda… verschijnen dan als ballon onder de notch in plaats van rechtsboven. Een klik opent de melding in haar app, het stapelsymbool toont de laatste.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Status</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>Voorbeeldtekst verbergen</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto toont dan alleen van welke app een melding kwam.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Wissen</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>Gezien</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld in deze sessie</numerusform>
            <numerusform>%lld in deze sessie</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>leeg</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pagina %lld naar links</numerusform>
            <numerusform>Pagina %lld naar links</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>Naar links</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pagina %lld naar rechts</numerusform>
            <numerusform>Pagina %lld naar rechts</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>Naar rechts</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pagina %lld verwijderen</numerusform>
            <numerusform>Pagina %lld verwijderen</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Van boven naar beneden is in de notch van links naar rechts; het nummer is het %@-cijfer. Welke widgets op een pagina staan, wijzig je in de notch zelf: met ‘Widgets bewerken…’ in het contextmenu van de pagina, met ‘Widgets kiezen’ op een lege pagina of met de actie ‘Pagina bewerken’ van het tabblad voor schermlezers. Eén pagina blijft altijd.</numerusform>
            <numerusform>Van boven naar beneden is in de notch van links naar rechts; het nummer is het %@-cijfer. Welke widgets op een pagina staan, wijzig je in de notch zelf: met ‘Widgets bewerken…’ in het contextmenu van de pagina, met ‘Widgets kiezen’ op een lege pagina of met de actie ‘Pagina bewerken’ van het tabblad voor schermlezers. Eén pagina blijft altijd.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>Bij openen</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>De kaart opent met</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>Naar de plank als er bestanden op liggen</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>Resetten</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>Pagina&apos;s naar de standaard</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>Eén pagina met timer en muziek. Plank, klembord en chat houden hun inhoud.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>Anders geldt de keuze hierboven.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>Hiervoor moet de plank als widget op een pagina staan.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>Gegevens voor widgets</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>Geldt op de pagina&apos;s en naast de notch. Weer en zon komen van Open-Meteo (zonder account), elke 30 minuten ververst. Afspraken en herinneringen vragen één keer om toegang als ze voor het eerst worden getoond.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>bijv. Utrecht</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>Plaats voor weer en zon</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>bijv. %@</numerusform>
            <numerusform>bijv. %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>bijv. Vakantie</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>Aftellen tot</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>bijv. 🚀 of Focus</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>Rechten</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>De Linux-desktop kent hier geen rechten zoals andere systemen: een dienst draait en staat aan, of niet. kelto vraagt alleen als een functie hem nodig heeft.</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>Aanzetten</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>De toegankelijkheidsbus van de desktop (AT-SPI): voor de %@-cijfers, systeembediening en het lezen van andere vensters.</numerusform>
            <numerusform>De toegankelijkheidsbus van de desktop (AT-SPI): voor de %@-cijfers, systeembediening en het lezen van andere vensters.</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>Agenda&apos;s en herinneringen</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: afspraken en taken voor de widgets.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>Sleutelbos</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>De Secret Service van de desktop: API-sleutels van eigen aanbieders.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>Meeluisteren op de sessiebus welke meldingen programma&apos;s sturen.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>Leest titels en bedient het afspelen via de spelerinterface van de desktop (MPRIS); er is geen toestemming nodig, alleen een draaiend Spotify.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>Introductie tot alle rechten openen…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>niet beschikbaar</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>aan</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>bereikbaar</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>reageert niet</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>luistert mee</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>Mappen</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>Diagnoselogboeken</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt en grok-usage.txt, telkens de laatste 20 regels.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>Eigen aanbieders</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>Eén JSON-bestand per aanbieder.</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>Terug naar het begin</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>Resetten…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>Alle instellingen resetten?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>Alle instellingen</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>Plaatsing, pagina&apos;s, uiterlijk, gebaren, sneltoetsen. Plank, klembord, chats en aanmeldingen blijven.</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>Aanwijzer</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>Van opzij binnenkomen opent meteen</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>Als de aanwijzer langs de rand door de bovenbalk komt, wacht de notch niet.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>Aanwijzer loopt door de notch</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>De aanwijzer zou over de notch springen. kelto leidt hem onzichtbaar erdoorheen — het scherm voelt doorlopend aan.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>Haptische feedback</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>Een lichte klik in het touchpad bij openklappen, bladeren en vastklikken, als het touchpad dat ondersteunt.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>Openen na</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>Korter voelt sneller, maar opent ook in het voorbijgaan. Standaard 0,12 s.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> seconden</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>Weergaven in de notch</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>Schermen waarvan kelto het volume of de helderheid niet kan instellen, houden de eigen weergave van de desktop. Het klikgeluid van het volume vervalt.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>Volume en helderheid in de notch</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>Nieuwe geluidsuitvoer tonen</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>Koptelefoon aangesloten, luidsprekers gekozen: de notch noemt kort het nieuwe apparaat.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>Aansluiten van netvoeding tonen</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Wijzigingen van Caps Lock tonen</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>De toetsen tonen hun niveau als balk in de notch, in dezelfde 16 stappen (fijner met %@).</numerusform>
            <numerusform>De toetsen tonen hun niveau als balk in de notch, in dezelfde 16 stappen (fijner met %@).</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>Een ander programma heeft deze toetsen — diens weergave blijft.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>Deze sessie laat geen programma de toetsen overnemen — de weergave van het systeem blijft.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>Een ander programma heeft sommige toetsen — voor die toetsen blijft diens weergave.</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>Privacy</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>Verbergen bij scherm delen</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>Bij videogesprekken, scherm delen en opnames zien anderen de notch niet.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>Plaatsing</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>Weergave</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>Automatisch gebruikt een vrijstaand eiland op schermen zonder camera-uitsparing. Pagina&apos;s, plank en bediening blijven hetzelfde.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>Positie</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>„Midden boven” sluit aan op een echte camera-uitsparing; elders is het een lipje dat opent tot dezelfde kaart.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>Hoofdscherm</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>Scherm</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>Waar de aanwijzer hem opent</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>Breedte</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>Diepte</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>De diepte telt vanaf de schermrand. Kleiner betekent: de aanwijzer moet tot aan de rand, wat in het voorbijgaan niet gebeurt.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>De hele getekende notch — de camera-uitsparing en de kanten ernaast. Geopend blijft de hele kaart gevoelig, zodat hij niet dichtklapt terwijl je leest.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>Activeringsgebied</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld van %lld × %lld punten</numerusform>
            <numerusform>%lld × %lld van %lld × %lld punten</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (kleiner getekend)</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>Eigen aanbieder…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>Ander account aanmelden</translation>
    </message>
    <message id="%@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@…</numerusform>
            <numerusform>%@…</numerusform>
        </translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation>Toevoegen</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>Aanbieder of account toevoegen</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>Nog niets beschreven</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Kan: %@</numerusform>
            <numerusform>Kan: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>Aanbiederscatalogus</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld bekende AI-aanbieder en wat kelto ermee kan.</numerusform>
            <numerusform>%lld bekende AI-aanbieders en wat kelto met elk ervan kan.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>„Alleen in de browser” opent de pagina van de aanbieder — chat en taken zijn daarvoor niet beschikbaar in kelto. Met een opdrachtregel of HTTP-interface kun je er een als eigen aanbieder toevoegen; een API-sleutel wordt meestal los van het abonnement gefactureerd.</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>Geavanceerd</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — regel %lld</numerusform>
            <numerusform>%@ — regel %lld</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>De aanbieder is geladen; dit deel heeft geen effect.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>Het bestand is niet geladen. Controleer haakjes en aanhalingstekens; alleen „id” en „name” zijn verplicht.</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>Aanbiedersbestanden</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>Eén JSON-bestand per aanbieder — „Aanbieder toevoegen” maakt het voor je aan.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>Map openen</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>Opnieuw laden</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>Bestandsopbouw</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>Gebruik komt uit een bestand of de uitvoer van een opdracht: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat via een opdracht ({message} en {session} worden ingevuld) of via HTTP. Sleutels horen in de sleutelbos, niet in het bestand.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>Voorbeeld in map aanmaken</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Meer over %@</numerusform>
            <numerusform>Meer over %@</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>De sleutel staat als platte tekst in het bestand.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>Naar de sleutelbos</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>Niet meer tonen in kelto</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>Bestand tonen in bestandsbeheer</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>Verwijderen…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>In terminal</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>Pagina openen</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>Annuleren</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>Opnieuw aanmelden</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” verwijderen?</numerusform>
            <numerusform>„%@” verwijderen?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>Het bestand gaat naar de prullenbak, een opgeslagen sleutel wordt uit de sleutelbos verwijderd.</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto werkt met je AI-aanbieders</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>Hoeveel van de limiet er over is — in één oogopslag in de notch</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>Snel iets vragen zonder van app te wisselen</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Lopende sessies van Claude Code en Codex</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>Kies hieronder een aanbieder die je gebruikt, of voeg een eigen toe. Timer, muziek, plank en klembord werken ook helemaal zonder aanbieder.</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>In kelto</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>„Ingesteld” betekent: kelto heeft de aanmelding net gecontroleerd. Claude Code en de Codex-opdrachtregel houden elk één account aangemeld; meld je een ander aan, dan krijgt dat een eigen chat en eigen cijfers, en die van het eerste komen terug als je weer wisselt.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>Meer aanbieders</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>Eigen aanbieder</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>Voor een dienst met een opdrachtregel of HTTP-interface: gebruik, chat of beide.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>Aanbieder toevoegen…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>Eerste installatie</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>De stappen van de eerste start: aanbieders kiezen, aanmelden, controleren, meldingen.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>Installatie tonen</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>Kleur van de balk</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} wordt vervangen door je bericht, {session} door de sessie die de opdracht teruggeeft. kelto start de opdracht direct, zonder shell.</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>De sleutel gaat naar de sleutelbos van de Secret Service, nooit naar het bestand. Een API-sleutel wordt door de aanbieder meestal los van een abonnement gefactureerd — kelto toont daar geen kosten voor.</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>Zonder chat verschijnt de aanbieder alleen met zijn gebruik.</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>Aanbieder toevoegen</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>Controle</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>Voor een dienst met een opdrachtregel of HTTP-interface. kelto controleert de gegevens voordat het ze opslaat.</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Naam</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>bijv. Mijn agent</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>App (app-ID, optioneel)</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>bijv. com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>De app levert het pictogram en opent met een klik in de notch.</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>Bestand</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>Kiezen…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>mijn-agent usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>Verwacht wordt {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Zonder gebruik toont de notch geen balk voor deze aanbieder.</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>mijn-agent ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>Hervatten (optioneel)</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>mijn-agent ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>Adres</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>API-sleutel (optioneel)</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>Antwoordveld</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>Sessieveld (optioneel)</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>Controleren</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>Drie grote naast elkaar.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>Vijf naast elkaar.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sleep bestanden op de notch: hij groeit al tijdens het slepen en opent de plank. Elk bestand wordt erin gekopieerd en houdt zijn naam. Sleep ze eruit als kopie naar elk venster; de kaart blijft daarna open tot je ergens anders klikt. Klikken selecteert, %@ en %@ selecteren meer, slepen over een lege plek trekt een lasso, dubbelklikken opent.</numerusform>
            <numerusform>Sleep bestanden op de notch: hij groeit al tijdens het slepen en opent de plank. Elk bestand wordt erin gekopieerd en houdt zijn naam. Sleep ze eruit als kopie naar elk venster; de kaart blijft daarna open tot je ergens anders klikt. Klikken selecteert, %@ en %@ selecteren meer, slepen over een lege plek trekt een lasso, dubbelklikken opent.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>Geen bestanden</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld bestand</numerusform>
            <numerusform>%lld bestanden</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld bestand</numerusform>
            <numerusform>%lld bestanden</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>Op de plank</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>Tegels</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>Gekopieerde afbeeldingen ook hier neerleggen</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>Ze komen sowieso op het klembord; zo liggen ze hier ook als bestand.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>Plank leegmaken?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>De bestanden op de plank gaan naar de prullenbak. De originelen blijven waar ze waren.</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ weer toestaan</numerusform>
            <numerusform>%@ weer toestaan</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ nooit automatisch tonen</numerusform>
            <numerusform>%@ nooit automatisch tonen</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>Toestand</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>Gesloten</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>Geopend</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Plek</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>Buiten</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>Binnen, naast de notch</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>Toont wat er loopt — timer, werkende agents, Spotify. Loopt er niets, dan staat hier het symbool hieronder.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>Nooit automatisch tonen</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>Groot — de hele kant</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>Vorm van de gesloten notch</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>Breedte van de kanten</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>Neergelegde bestanden en chatantwoorden rechts tonen</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>Even, daarna komt het gekozen symbool terug.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>Klik op een kant om die in te stellen. In de notch kan het ook: lang indrukken, dan wijzigt de hoek de grootte, „+” voegt een tweede toe, „−” verwijdert.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>Klik op een kant om die in te stellen.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>Linker</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>Rechter</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>gesloten</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>geopend, binnen</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>geopend</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@kant, %2$@</numerusform>
            <numerusform>%1$@kant, %2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>Eén grote in plaats van twee kleine; bij muziek met hoes, titel en artiest.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>Werkt alleen met één indicator: zet de binnenste plek op „Niets”, dan is er ruimte.</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@kant: %2$@%3$@</numerusform>
            <numerusform>%1$@kant: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>Weergave</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>Kleuren van de balken: Claude rood, Codex blauw, Grok wit, eigen aanbieders in hun kleur.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>Stel er eerst een in, dan valt hier iets te kiezen.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>Hoofdaanbieder</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>Staat als eerste in de balken van de gesloten notch.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>Balken en kaart tonen</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>Standaard: beide limieten samen. De gesloten notch toont de krapste limiet. Grok toont alleen zijn weeklimiet.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>Verversen</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>De gebruiksopvraag van Claude wordt afgeremd bij te veel verzoeken — onder 30 seconden loont zelden.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>Bij geopende notch elke</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>Bij gesloten notch elke</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>Nu verversen</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>Meteen opnieuw lezen</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>De intervallen gelden vanaf het volgende openen of sluiten.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>Waar de getallen vandaan komen</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>Alleen getallen en tijdstempels worden gelezen. Gespreksinhoud uit de logboeken wordt niet geanalyseerd en verlaat deze computer nooit.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>Claude schatten zonder aanmelding</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>Budget per 5 uur, geteld uit de lokale logboeken.</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>Neerleggen</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Neerleggen en %@</numerusform>
            <numerusform>Neerleggen en %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>past niet bij deze bestanden</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>Converteren</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld geselecteerd</numerusform>
            <numerusform>%lld geselecteerd</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>Delen</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>Acties</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>Meer acties</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>Plank leegmaken</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, wordt op de plank gelegd</numerusform>
            <numerusform>%@, wordt op de plank gelegd</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>Voorvertoning</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld bestand kopiëren</numerusform>
            <numerusform>%lld bestanden kopiëren</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld bestand verwijderen</numerusform>
            <numerusform>%lld bestanden verwijderen</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>Sleep bestanden hierheen</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>Het origineel blijft waar het is.</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>Batterijverloop van vandaag</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>Lokaal vastgelegd zolang de batterijwidget op een pagina staat en kelto draait. Verbruik in procentpunten; onderbrekingen en opladen tellen niet mee.</translation>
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
            <numerusform>%lld procentpunt verbruikt</numerusform>
            <numerusform>%lld procentpunten verbruikt</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>Verloop kon niet worden opgeslagen</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>Laadniveau · groen = opladen · alleen vastgelegde tijden</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>Vandaag</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>Het verloop van vandaag begint nu.</translation>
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
        <translation>Wordt opgeladen</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>Op netvoeding</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>Laadniveau lezen…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>Laadniveau niet beschikbaar</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>Geen batterij gevonden</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>Batterijen van apparaten instellen</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>Geen agendadienst bereikbaar (Evolution Data Server)</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>Afspraken hebben toegang nodig</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>Geen toegang tot agenda&apos;s</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>Toegang toestaan</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto heeft toegang tot je agenda&apos;s nodig</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>Instellingen → Privacy → Agenda&apos;s</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>Systeeminstellingen openen</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>Vandaag en morgen vrij</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>MORGEN</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>Deelnemen</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>Agenda openen</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>Toegang tot agenda&apos;s toestaan</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>Vandaag geen afspraken</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>Vandaag en morgen geen afspraken</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>Agenda vrij</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>vandaag en morgen</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>hele dag</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>morgen</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>morgen · hele dag</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>nu · tot </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>morgen </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Vandaag, %@, week %lld</numerusform>
            <numerusform>Vandaag, %@, week %lld</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>Scherm</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>Geluid</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>Geluid dempen of aanzetten</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>Geluidsuitvoer kiezen in de geluidsinstellingen</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>Geluidsuitvoer openen</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>Opent de geluidsinstellingen van de desktop. Kies daar de uitvoer voor de hele computer.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>Alleen weergave. Aan- en uitzetten kan alleen in de instellingen van de desktop.</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>Aan</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>Toestaan</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>Geluidsinstellingen konden niet worden geopend</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>Open de geluidsinstellingen van de desktop om de luidsprekers of een ander apparaat te kiezen.</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>aan</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>Uitzetten</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>Wakker blijven uitzetten</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>Computer wakker houden — rechtsklik voor een duur</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>Notitie vol – de rest past er niet in</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>Notitie… blijft tot je hem wist</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>Meldingen staan uit</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>Toestemming ontbreekt</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>Geen verbinding</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>Meldingen tonen</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld melding tonen</numerusform>
            <numerusform>%lld meldingen tonen</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>Alleen de lijst van kelto wissen</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>Nieuwe banners verschijnen hier. De lijst blijft alleen tot je afsluit.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>Zet de meldingen aan in de instellingen.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>Nieuwe herinnering…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>Niet opgeslagen</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>volgend jaar</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>vorig jaar</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>over %lld jaar</numerusform>
            <numerusform>over %lld jaar</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld jaar geleden</numerusform>
            <numerusform>%lld jaar geleden</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>volgende maand</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>vorige maand</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>over %lld maand</numerusform>
            <numerusform>over %lld maanden</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld maand geleden</numerusform>
            <numerusform>%lld maanden geleden</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>volgende week</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>vorige week</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>over %lld week</numerusform>
            <numerusform>over %lld weken</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld week geleden</numerusform>
            <numerusform>%lld weken geleden</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>overmorgen</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>eergisteren</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>over %lld dag</numerusform>
            <numerusform>over %lld dagen</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>over %lld uur</numerusform>
            <numerusform>over %lld uur</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld uur geleden</numerusform>
            <numerusform>%lld uur geleden</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>over %lld minuut</numerusform>
            <numerusform>over %lld minuten</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minuut geleden</numerusform>
            <numerusform>%lld minuten geleden</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>over %lld seconde</numerusform>
            <numerusform>over %lld seconden</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld seconde geleden</numerusform>
            <numerusform>%lld seconden geleden</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld open — herinneringen openen</numerusform>
            <numerusform>%lld open — herinneringen openen</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Taken: %lld open</numerusform>
            <numerusform>Taken: %lld open</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>Toegang tot herinneringen toestaan</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>Niets meer te doen</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>open</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>De agendadienst (Evolution Data Server) reageert niet.</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>Geen toegang tot herinneringen</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto heeft toegang tot je herinneringen nodig</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ afronden</numerusform>
            <numerusform>%@ afronden</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>Geheugen</translation>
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
            <numerusform>%@ van %@</numerusform>
            <numerusform>%@ van %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ vrij</numerusform>
            <numerusform>%@ vrij</numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>Minuten</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>Minuten of U:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>Exacte timerduur</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>Resterende tijd instellen · bijv. 97 of 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>Minuten of U:MM · bijv. 97 of 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>Timerduur</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>Voer 1 minuut tot 12 uur in.</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>Starten</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>gepauzeerd</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ loopt</numerusform>
            <numerusform>%@ loopt</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>Duur instellen…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>Exacte duur instellen</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>Timerduur instellen</translation>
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
            <numerusform>%@ minuten</numerusform>
            <numerusform>%@ minuten</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>Geluid aan het eind: aan</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>Geluid aan het eind: uit</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>Focus ↔ Pauze</translation>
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
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld tot %lld graden</numerusform>
            <numerusform>%@: %lld tot %lld graden</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>Kies een plaats in de instellingen</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>automatisch</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>Accessoire verwijderen</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>Telefoon</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>De niveaus komen lokaal en versleuteld binnen via KDE Connect. Oudere niveaus tonen een tijdstip. Koppel opnieuw na een verbroken verbinding.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>Installeer KDE Connect op je telefoon en koppel hem in KDE Connect met deze computer; beide apparaten vragen om een bevestiging. kelto leest daarna het laadniveau van de telefoon.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>Verbinding</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>Apparaten vergeten</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>Koppelen stoppen</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>Telefoon koppelen</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Bluetooth-accessoire</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>Draadloze oordopjes geven de niveaus van het linker- en rechteroordopje en van de oplaadcase vaak niet via de openbare Bluetooth-batterijdienst door. Ze verschijnen alleen als het model die dienst biedt. Voor luidsprekers, trackers en andere accessoires worden geen waarden verzonnen.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>Accessoires met een openbare Bluetooth-batterijdienst kunnen hun niveau rechtstreeks aan kelto melden.</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>Verbinden</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>Zoeken stoppen</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>Accessoires zoeken</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>Het dagverbruik in de brede widget heeft betrekking op deze computer.</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>Boven</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>Onder</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>Zijkant</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15 seconden</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30 seconden</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45 seconden</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1 minuut</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2 minuten</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5 minuten</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10 minuten</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>Geen schatting</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>250.000 tokens</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>500.000 tokens</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>1.000.000 tokens</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>2.000.000 tokens</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>5.000.000 tokens</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>De eigen gebruiksweergave van Anthropic via de aanmelding van Claude Code — dezelfde waarden als /usage. Verloopt de aanmelding, dan vernieuwt Claude Code die zelf.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>De limieten die de Codex-CLI in zijn sessielogboeken schrijft, met een venster van 5 uur en een weekvenster.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>Het weekgebruik uit het accountmenu van de Grok Bot-app, via toegankelijkheid.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>Toegang toegestaan, maar de aanmelding van Claude Code ontbreekt: er is geen sleutelbositem ‘Claude Code-credentials’ en geen bestand ~/.claude/.credentials.json. Zonder aanmelding blijven de exacte limieten van Claude onbeschikbaar.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>Pagina bewerken</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>Dit bureaublad heeft geen systeemvak dat het pictogram toont. Staat het tandwiel ook uit, dan opent kelto opnieuw starten dit venster.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>Oudere regels van deze chat zijn niet bewaard, zodat hij niet te groot wordt.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>Notch openen</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>Timer starten</translation>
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
        <translation>Enter</translation>
    </message>
    <message id="Rücktaste">
        <source></source>
        <translation>Backspace</translation>
    </message>
    <message id="Dieser Rechner">
        <source></source>
        <translation>Deze computer</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>Toepassings-ID</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>Niet beschikbaar: deze desktop biedt programma’s geen haptische feedback.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>Niet beschikbaar: geen enkel scherm heeft een camera-uitsparing.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>Niet beschikbaar: onder X11 kan geen venster zich buiten schermdelingen en opnames houden.</translation>
    </message>
</context>
</TS>
