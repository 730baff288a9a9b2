<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 ore + settimana (collegati)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>Sempre 5 ore</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>Sempre la settimana</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>Spazio</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>Come il sistema</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>Sempre ridotte</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>Bianco</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>Nero</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>Rosa</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>Rosso</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>Nessuno</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>Viola</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>Verde</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Arancione</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>Blu</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>Giallo</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>Prima pagina</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>Ultima pagina aperta</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>Bassa</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>Media</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>Controlla ora…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>Aggiornamenti</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>Impostazioni…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>Apri la cartella dei fornitori</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>Esci da kelto</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>Gli aggiornamenti saranno disponibili dalla versione pubblica. Questa anteprima locale viene aggiornata direttamente sul tuo computer.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>Una volta al giorno. Non viene installato nulla senza il tuo consenso.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ultimo controllo: %@</numerusform>
            <numerusform>Ultimo controllo: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>Fornitori</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>Generali</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>Lingua</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>Aspetto</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>Comportamento</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>Accanto alla notch</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>Pagine e widget</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>Notifiche</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>Tastiera e touchpad</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>Indicatore di utilizzo</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>Chat</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>Ripiano</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>Appunti</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>Batterie dei dispositivi</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>Permessi</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>Informazioni su kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>Configura kelto</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>Configura più tardi</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>Vai alla notch</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – Impostazioni</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>Timer scaduto</translation>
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
        <translation>Concentrazione</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation>Liquid Glass</translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation>Liquid Glass sfumato</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>Vetro fumé</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>Vetro fumé chiaro</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>Nero puro, come una notch hardware</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>Vetro chiaro, i colori dietro ammorbiditi</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>Nero in alto, sfuma in Liquid Glass verso il basso</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>Nero in alto, sfuma in vetro colorato verso il basso</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>Nero in alto, sfuma in vetro chiaro verso il basso</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>Sinistra</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>Destra</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>Esterno sinistro</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>Esterno destro</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>Interno sinistro</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>Interno destro</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>Stretta</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normale</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>Larga</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>Molto larga</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>In alto a sinistra</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>In alto al centro (notch)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>In alto a destra</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>In basso a sinistra</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>In basso al centro</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>In basso a destra</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>Bordo sinistro</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>Bordo destro</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>Timer</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>Musica</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>Agenti</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>Copiati</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>Calendario</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>Meteo</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>Sveglio</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>Chat e sessioni</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>Sessioni</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>Nota</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>Da fare</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistema</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>Controlli</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>Batterie</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>Pomodoro: concentrazione e pausa</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Cosa sta riproducendo Spotify</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>Quanto resta a ogni agente</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>File messi sul ripiano</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>Copiati di recente</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>Eventi di oggi e di domani</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>Temperatura e cielo</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>Tenere sveglio il computer</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>Chat e progetti recenti, ripresi direttamente in Claude Code o Codex</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>Sessioni Claude e Codex in corso</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>Una nota che resta</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>Spunta i promemoria aperti</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>Processore, memoria, disco</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>Controlli: luminosità, audio, Wi-Fi, Bluetooth, modalità scura</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>Livello di carica e andamento della batteria di oggi</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>Banner recenti di altre app</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>Icona</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>Piccolo, mezza altezza</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>Stretto, alto</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>Piccolo</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>Grande</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>Grande, larghezza media</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>Grande, larghezza piena</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>Notch aperta</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>Il ripiano non ha accettato i file</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>Non hai un ripiano</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>Aggiungi il widget Ripiano a una pagina.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>Fatto — puoi chiudere questa finestra. kelto ricontrollerà a breve l’accesso.</translation>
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
            <numerusform>«%@» mancante</numerusform>
            <numerusform>«%@» mancante</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>«%@» ha il tipo sbagliato</numerusform>
            <numerusform>«%@» ha il tipo sbagliato</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>non su questo computer</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>solo chat</translation>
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
            <numerusform>%@: JSON non valido (%@)</numerusform>
            <numerusform>%@: JSON non valido (%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>non è un file normale</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: il file è troppo grande</numerusform>
            <numerusform>%@: il file è troppo grande</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: «%@» è integrato</numerusform>
            <numerusform>%@: «%@» è integrato</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: «%@» non può essere usato come ID</numerusform>
            <numerusform>%@: «%@» non può essere usato come ID</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: «%@» esiste già</numerusform>
            <numerusform>%@: «%@» esiste già</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>«%@» non è un file normale.</numerusform>
            <numerusform>«%@» non è un file normale.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Il file «%@» esiste già.</numerusform>
            <numerusform>Il file «%@» esiste già.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>«%@» non può essere usato come ID</numerusform>
            <numerusform>«%@» non può essere usato come ID</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Impossibile creare la cartella «%@».</numerusform>
            <numerusform>Impossibile creare la cartella «%@».</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Impossibile scrivere il file: %@</numerusform>
            <numerusform>Impossibile scrivere il file: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>Il fornitore ha bisogno di un nome.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>Il portachiavi non ha accettato la chiave.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>pieno</translation>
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
        <translation>Limite</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>Settimana</translation>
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
            <numerusform>%lld giorno</numerusform>
            <numerusform>%lld giorni</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minuto</numerusform>
            <numerusform>%lld minuti</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld ora</numerusform>
            <numerusform>%lld ore</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>Tramite Codex: la riga di comando Codex di OpenAI, con accesso tramite il tuo account ChatGPT. kelto non legge le chat dell’app ChatGPT stessa.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tramite Claude Code, con accesso tramite il tuo account Claude. kelto non legge le chat su %@ né in Cowork.</numerusform>
            <numerusform>Tramite Claude Code, con accesso tramite il tuo account Claude. kelto non legge le chat su %@ né in Cowork.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Esiste una riga di comando Gemini ufficiale con accesso Google; kelto non vi si collega ancora.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>Solo l’utilizzo settimanale, letto dall’app Grok Bot tramite l’accessibilità. Nessuna chat.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q ha una riga di comando ufficiale; kelto non vi si collega ancora.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>Strumento non installato</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>Accesso necessario</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>Permesso «Accessibilità» necessario</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>Accesso in corso…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>Utilizzo da un file</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>Utilizzo da un comando</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>Chat via HTTP</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>Chat tramite un comando</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>Né utilizzo né chat</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>Integrato in kelto</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>Aggiunto da te</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>Solo browser</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>Accesso</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>Utilizzo</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto controlla se e con quale account lo strumento ha effettuato l’accesso, e lo fa accedere.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>La notch mostra quanto del limite è stato usato.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>Scrivi con questo fornitore nella notch.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>Le sessioni in corso su questo computer compaiono nella notch.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>Connesso</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>Stato non verificato</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>Disponibile — non ancora configurato</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>Prossimamente</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>Configurato</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>Verifica in corso…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>Completa l’accesso nel browser…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>Aggiunto · connessione non verificabile</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>Non ancora configurato</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Tramite Claude Code (riga di comando), con il tuo account Claude</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>Tramite la riga di comando Codex di OpenAI, con accesso tramite il tuo account ChatGPT</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Legge l’utilizzo settimanale dall’app Grok Bot; richiede l’accessibilità</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Il file di accesso di Claude Code è leggibile da altri utenti (chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Il file di accesso di Claude Code non è un file normale di tua proprietà (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>File di accesso di Claude Code non leggibile (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code non ha effettuato l’accesso</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>Consenti l’accesso al login di Claude in Impostazioni → Permessi</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Login di Claude Code scaduto dal %@</numerusform>
            <numerusform>Login di Claude Code scaduto dal %@</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>Accesso consentito. kelto può leggere i limiti di Claude.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>Accesso consentito. Il tuo login di Claude Code è scaduto; accedi di nuovo presso il fornitore.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic non raggiungibile</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Login di Claude scaduto</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic risponde %lld</numerusform>
            <numerusform>Anthropic risponde %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Limite raggiunto · libero da %@</numerusform>
            <numerusform>Limite raggiunto · libero da %@</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>di %@ in 5 ore</numerusform>
            <numerusform>di %@ in 5 ore</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>nulla usato in 5 ore</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>in 5 ore · nessun limite impostato</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>accesso non effettuato</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>libero da </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>fino a </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>non connesso</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>nessun dato di utilizzo</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>nessun limite di finestra</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>libero da %@</numerusform>
            <numerusform>libero da %@</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>accedi</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>consenti</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>libero</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>si azzera %@</numerusform>
            <numerusform>si azzera %@</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>fino a %@</numerusform>
            <numerusform>fino a %@</numerusform>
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
            <numerusform>%@ azzerato</numerusform>
            <numerusform>%@ azzerato</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>nessun utilizzo letto finora</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto non ha l’accesso all’accessibilità</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>nessun utilizzo segnalato</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>Limite raggiunto · nessun orario di sblocco segnalato</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>Orario di sblocco raggiunto · aggiornamento dei dati di utilizzo</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Di nuovo disponibile da %@</numerusform>
            <numerusform>Di nuovo disponibile da %@</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>in coda</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>in corso</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>ti aspetta</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>completato</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>errore</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>annullato</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: errore</numerusform>
            <numerusform>%@: errore</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: annullato</numerusform>
            <numerusform>%@: annullato</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ha finito</numerusform>
            <numerusform>%@ ha finito</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>Strumento</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>Senza titolo</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>Nuova notifica</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>pronto</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 sta scrivendo</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>Uscita audio</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>Alimentatore collegato</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>Alimentatore scollegato</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>Attivo</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>Disattivo</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>Niente</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>Barre degli agenti</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>Anelli degli agenti</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>Agente principale %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>Anello dell’agente principale</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>Prossimo azzeramento</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>Stato della chat</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>Ora</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>Settimana del calendario</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>Secondo fuso orario</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>Avanzamento del giorno</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>Avanzamento dell’anno</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>Alba/tramonto</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>Fase lunare</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>Prossimo evento</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>Promemoria</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>Segnalibri</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>Testo personalizzato</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>Batteria</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>Memoria</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>Spazio libero su disco</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>Velocità di rete</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>Volume</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>Tempo di attività</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>Lingua della tastiera</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>Fotocamera e microfono</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>Resta sveglio</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>Nessun progetto</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>proprio ora</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Immagine %@ alle %@</numerusform>
            <numerusform>Immagine %@ alle %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>Dimensione delle schede</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>Schede piccole</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>Schede grandi</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>proprio ora</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld min fa</numerusform>
            <numerusform>%lld min fa</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld h fa</numerusform>
            <numerusform>%lld h fa</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>ieri</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld giorno fa</numerusform>
            <numerusform>%lld giorni fa</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>Tutte le notifiche</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld percento</numerusform>
            <numerusform>%lld percento</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>Apre la notifica nella sua app</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>Chiudi l’elenco</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>Cancella tutto</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>Notifiche di altre app</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mostra altre %lld</numerusform>
            <numerusform>Mostra altre %lld</numerusform>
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
        <translation>Nessuna notifica</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Apri in %@</numerusform>
            <numerusform>Apri in %@</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>Rimuovi dall’elenco di kelto — la notifica stessa resta</translation>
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
        <translation>Notifica</translation>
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
        <translation>Home</translation>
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
        <translation>Aggiungi pagina</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>Impostazioni</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>Rimuovi</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: resta sveglio</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>Illimitato</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15 minuti</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30 minuti</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1 ora</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 ore</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 ore</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ si azzera %@</numerusform>
            <numerusform>%@ · %@ si azzera %@</numerusform>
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
        <translation>Luna nuova</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>Mezza luna</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>Luna piena</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>Crescente</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>Calante</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>disattivo</translation>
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
            <numerusform>Sett. %lld</numerusform>
            <numerusform>Sett. %lld</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Testo</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>Inserisci un luogo in Impostazioni → Pagine e widget</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>Alba</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>Tramonto</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>Soleggiato</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>Sereno</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>Per lo più soleggiato</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>Per lo più sereno</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>Parzialmente nuvoloso</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>Nebbia</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>Pioviggine</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>Pioviggine gelata</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>Pioggia leggera</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>Pioggia</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>Pioggia forte</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>Pioggia gelata</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>Neve</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>Neve granulosa</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>Rovesci di pioggia</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>Rovesci di neve</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>Temporale</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>Temporale con grandine</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>Nuvoloso</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>Nessun luogo impostato</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>Caricamento…</translation>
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
        <translation>San Paolo</translation>
    </message>
    <message id="London">
        <source></source>
        <translation>Londra</translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation>Berlino</translation>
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
            <numerusform>Apri il segnalibro %@</numerusform>
            <numerusform>Apri il segnalibro %@</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Inserisci un indirizzo in Impostazioni → Pagine e widget</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>ora</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ha finito e ti aspetta</numerusform>
            <numerusform>%@ ha finito e ti aspetta</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sessioni attive: %lld su %lld</numerusform>
            <numerusform>Sessioni attive: %lld su %lld</numerusform>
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
        <translation>Inserisci un luogo in Impostazioni → Pagine e widget</translation>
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
        <translation>oggi</translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld g</numerusform>
            <numerusform>%lld g</numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rimuovi %@</numerusform>
            <numerusform>Rimuovi %@</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ a sinistra</numerusform>
            <numerusform>%@ a sinistra</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ a destra</numerusform>
            <numerusform>%@ a destra</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dimensione: %@</numerusform>
            <numerusform>Dimensione: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Alla pagina %lld</numerusform>
            <numerusform>Alla pagina %lld</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>Trascina per ridimensionare</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Cambia la dimensione di %@</numerusform>
            <numerusform>Cambia la dimensione di %@</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Inserisci qui un widget (%@)</numerusform>
            <numerusform>Inserisci qui un widget (%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Spazio vuoto, colonna %lld, riga %lld</numerusform>
            <numerusform>Spazio vuoto, colonna %lld, riga %lld</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>Scegli i widget</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>Questa pagina è vuota</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>Fine</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>Modifica widget…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Trascina per dividere la larghezza tra %@ e %@</numerusform>
            <numerusform>Trascina per dividere la larghezza tra %@ e %@</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Confine tra %@ e %@</numerusform>
            <numerusform>Confine tra %@ e %@</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>Scegli una dimensione</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>Solo questa dimensione</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dimensione %@</numerusform>
            <numerusform>Dimensione %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — com’è ora</numerusform>
            <numerusform>%@ — com’è ora</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ come %2$@</numerusform>
            <numerusform>%1$@ come %2$@</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: nessuno spazio nella riga</numerusform>
            <numerusform>%@: nessuno spazio nella riga</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>Mostra ciò che è in corso — timer, agenti al lavoro, musica. Se non c’è nulla, la scelta fatta qui.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>Automatico</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>Aggiungi alla pagina</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: nessuno spazio — prima rimuovi o rimpicciolisci un widget</numerusform>
            <numerusform>%@: nessuno spazio — prima rimuovi o rimpicciolisci un widget</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>Nessuno spazio in questa pagina</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>Tutti i widget sono già disposti</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>Annulla modifiche</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>Applica</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>Mantieni la pagina</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>Rimuovi la pagina</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>Nuova pagina</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>Nessuna pagina disponibile</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>Già da solo</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>Rilascia per aprire una nuova pagina con questo widget</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>Qui non si può aprire una nuova pagina</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ Predefinito</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>Modifica</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rimuovi l’indicatore %@</numerusform>
            <numerusform>Rimuovi l’indicatore %@</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>Trascina o fai clic: piccolo</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>Trascina o fai clic: grande, tutto il lato</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rimpicciolisci %@</numerusform>
            <numerusform>Rimpicciolisci %@</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ingrandisci %@</numerusform>
            <numerusform>Ingrandisci %@</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>Mantieni comunque la pagina</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>Elimina la pagina — conferma con ✓</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mantieni la pagina %lld</numerusform>
            <numerusform>Mantieni la pagina %lld</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Elimina la pagina %lld</numerusform>
            <numerusform>Elimina la pagina %lld</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code non ha effettuato l’accesso — fai clic su «accedi» nella scheda Agenti.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>Nessuna risposta dopo 10 minuti</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code si è chiuso (%d)</numerusform>
            <numerusform>Claude Code si è chiuso (%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex non ha effettuato l’accesso — fai clic su «accedi» nella scheda Agenti.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>Code</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>Scegli prima una cartella di progetto esistente per Code.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>Nessuna risposta</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>CLI di Codex non trovata</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Claude Code non trovato</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>Impossibile riprendere questo ID di sessione.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>La cartella di progetto originale non è più disponibile.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Installa la riga di comando di %@ per rispondere qui.</numerusform>
            <numerusform>Installa la riga di comando di %@ per rispondere qui.</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>In questo progetto è già in corso una risposta in kelto.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>Questa sessione è appena stata scritta altrove. Potrai rispondere di nuovo dopo una breve pausa.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>Accesso cambiato o non pronto — controlla il fornitore.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>Nel frattempo la chat è stata modificata altrove. Riaprila.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>Nessuna risposta dopo 15 minuti</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>Sessione o cartella di progetto non valida</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>Risposta di sessione non valida</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex si è chiuso (%d)</numerusform>
            <numerusform>Codex si è chiuso (%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Predefinito</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>Molto alto</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>Massimo</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>Minimo</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Cartella in cui %@ deve lavorare</numerusform>
            <numerusform>Cartella in cui %@ deve lavorare</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>Scegli</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nessuna chat descritta per %@</numerusform>
            <numerusform>Nessuna chat descritta per %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>Impossibile creare il file di risposta per Codex.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Risposta %lld</numerusform>
            <numerusform>Risposta %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Non raggiungibile: %@</numerusform>
            <numerusform>Non raggiungibile: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>La risposta è troppo grande.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>tempo scaduto</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Indirizzo non valido: %@</numerusform>
            <numerusform>Indirizzo non valido: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Il token viene inviato solo tramite https o a questo computer: %@</numerusform>
            <numerusform>Il token viene inviato solo tramite https o a questo computer: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nessuna risposta (%d)</numerusform>
            <numerusform>Nessuna risposta (%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>Nessun comando descritto</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ non trovato</numerusform>
            <numerusform>%@ non trovato</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>Configura i fornitori</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>Nessun agente ancora connesso</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Collega il tuo account Claude o Codex</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · scorri per passare tra i due limiti, 5 h e settimana</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · fai clic</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · ultima lettura</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>Copia</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>Copia il codice</translation>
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
        <translation>Spotify non risponde</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>Apri prima Spotify, poi riprova.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Controllo di Spotify consentito.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>Precedente</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>Successivo</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>Casuale: attivo</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>Casuale: disattivo</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>Riproduci</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Apri Spotify</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify non è in esecuzione</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify non sta riproducendo nulla</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>Nessun accesso</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>Nessuna riproduzione</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>Inizia una nuova chat</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>Nuova chat</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Predefinito · %@</numerusform>
            <numerusform>Predefinito · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>Impegno</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>Altra cartella…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>Chat — solo conversazione, senza strumenti</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>Code — lavora nella cartella del progetto, può modificare file</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Strumento: %@</numerusform>
            <numerusform>Strumento: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>Continua nel progetto…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>Invia risposta</translation>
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
        <translation>, in corso</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>Tutte le sessioni</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · dal terminale</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · dall’%@</numerusform>
            <numerusform> · dall’%@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>app Codex</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>app Claude</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ sta lavorando…</numerusform>
            <numerusform>%@ sta lavorando…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>Passa a questa sessione</translation>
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
        <translation>al lavoro</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>in attesa</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>Nessuna sessione</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld al lavoro</numerusform>
            <numerusform>%lld al lavoro</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>tutte in attesa</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sessioni: %lld, </numerusform>
            <numerusform>Sessioni: %lld, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>Sessione</translation>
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
        <translation>Apri nella chat</translation>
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
        <translation>Avvia Claude Code o Codex in un terminale</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>Chat attuale</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>Tutti</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>Tutti i progetti</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>Aggiorna le chat</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>La cartella del progetto manca o la chat sta ancora lavorando. Controlla prima.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>Lettura delle chat…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>Nessuna chat locale</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code e Codex · Puoi iniziare nuove chat direttamente qui.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>Tutte le chat</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>Lavora in un progetto</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>Code può modificare i file nel progetto scelto.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>Nessun progetto · solo conversazione</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>Altra cartella di progetto…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>Cartella del progetto</translation>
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
        <translation>Mostra le chat recenti</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>Mostra le sessioni attive</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>La chat usa il tuo account</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ sta scrivendo…</numerusform>
            <numerusform>%@ sta scrivendo…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Messaggio a %@…</numerusform>
            <numerusform>Messaggio a %@…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nuova chat con %@</numerusform>
            <numerusform>Nuova chat con %@</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>Imposta modello, impegno e modalità qui sopra.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>Inizia a scrivere qui sotto — Invio per inviare.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>Invia messaggio</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>Non connesso</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>Nessun accessorio con servizio batteria pubblico trovato</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>Ricerca di accessori con servizio batteria…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>Connessione dell’accessorio…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth non disponibile</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>Accessorio disconnesso. L’ultimo livello resta visibile con il suo orario.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>Livello della batteria ricevuto</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>Servizio di collegamento del telefono non raggiungibile</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>Disconnesso. Associa di nuovo per aggiornare.</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Connesso a %@</numerusform>
            <numerusform>Connesso a %@</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… troncato: il messaggio era troppo lungo per conservarlo per intero.</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>Due grandi affiancati</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>Tre affiancati, due righe</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ caratteri</numerusform>
            <numerusform>%@ caratteri</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld riga</numerusform>
            <numerusform>%lld righe</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>da %@</numerusform>
            <numerusform>da %@</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>fissato</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>Colore</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>Immagine</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>Muto</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>Luminosità</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>Chiaro</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>Scuro</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>Lascia vuoto</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>Ogni agente come barra nel suo colore</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>Ogni agente come anello</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>Il limite dell’agente principale</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>L’agente principale come anello</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>Quando si azzera il limite più stretto</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>Sessioni al lavoro, verdi quando hanno finito</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>Un punto durante una conversazione</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>Ore e minuti</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>Giorno della settimana e data</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>Settimana ISO</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>L’ora altrove</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>Giorni fino a una data</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>Timer di concentrazione mentre è attivo</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>Quanto del giorno è trascorso</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>Quanto dell’anno è trascorso</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>Prossima alba o prossimo tramonto</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>Fase lunare di oggi</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>Minuti all’evento</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>Promemoria aperti</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>Un sito web, un clic</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>Copertina durante la musica</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>Una parola, un emoji</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>Carica, rossa sotto il 20%</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>Carico del processore</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>Memoria in uso</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>Spazio libero</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>Download al secondo</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>Volume di uscita</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>Dall’ultimo riavvio</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE, EN …</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>Si illumina quando è bloccato</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>Verde/arancione quando in uso</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>Numero di file sul ripiano</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>Numero di elementi copiati</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>Una tazza in un anello finché il computer resta sveglio</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>Ora</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>Giorno e mondo</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>Computer</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: «%@» non è un campo noto</numerusform>
            <numerusform>%@: «%@» non è un campo noto</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: comando «%@» non trovato</numerusform>
            <numerusform>%@: comando «%@» non trovato</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>Il server non risponde in HTTP.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>L’indirizzo reindirizza a %@ — la chat non segue reindirizzamenti.</numerusform>
            <numerusform>L’indirizzo reindirizza a %@ — la chat non segue reindirizzamenti.</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Il server risponde (HTTP %lld).</numerusform>
            <numerusform>Il server risponde (HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Il server non risponde — interrotto dopo %lld s.</numerusform>
            <numerusform>Il server non risponde — interrotto dopo %lld s.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>La risposta del server supera %lld KB — interrotta.</numerusform>
            <numerusform>La risposta del server supera %lld KB — interrotta.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Il server non è raggiungibile: %@</numerusform>
            <numerusform>Il server non è raggiungibile: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>Il file di utilizzo manca.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>Il file di utilizzo non esiste (ancora) — kelto lo leggerà appena ci sarà.</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>Comando di utilizzo</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>Comando di chat</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>Comando di ripresa</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>Manca un nome.</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>Né utilizzo né chat — il fornitore non potrebbe fare nulla in kelto.</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Manca %@.</numerusform>
            <numerusform>Manca %@.</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ avvia %@</numerusform>
            <numerusform>%@ avvia %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>«%@» non è un programma eseguibile su questo computer.</numerusform>
            <numerusform>«%@» non è un programma eseguibile su questo computer.</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ha bisogno di {message} per il tuo messaggio.</numerusform>
            <numerusform>%@ ha bisogno di {message} per il tuo messaggio.</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>L’indirizzo non è un URL valido.</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>Solo https — non cifrato (http) solo verso questo computer.</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>La chat va a %@</numerusform>
            <numerusform>La chat va a %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>Impossibile leggere l’utilizzo (nessun JSON).</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>L’utilizzo non ha «windows» — la notch non mostra quindi alcuna barra.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Utilizzo letto: %lld finestra</numerusform>
            <numerusform>Utilizzo letto: %lld finestre</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>Da un file</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>Da un comando</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>Nessuno</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>Comando</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>Nessuna chat</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>Nessun fornitore ancora configurato</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>A %@ manca ancora qualcosa</numerusform>
            <numerusform>A %@ manca ancora qualcosa</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>I fornitori di IA con cui lavora kelto — integrati o aggiunti da te, con ciò che ognuno può fare.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>Come si avvia kelto e dove trovi le impostazioni.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>La lingua di kelto. Per impostazione predefinita l’app è in inglese.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>Come appare la notch aperta — nero, Liquid Glass o vetro fumé.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>Dove si trova la notch e come reagisce al puntatore.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>Cosa c’è a sinistra e a destra della notch, chiusa e aperta.</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>Quali pagine ha la notch aperta e di cosa hanno bisogno i loro widget.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>La bolla che spunta dalla notch quando arriva una notifica.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Scorciatoie, %@ + cifre e scorrimento.</numerusform>
            <numerusform>Scorciatoie, %@ + cifre e scorrimento.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>Quali limiti mostra la notch, da dove vengono e ogni quanto vengono riletti.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>Con quale agente parla la chat nella notch.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>I file che trascini sulla notch, per dopo.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>Ciò che copi, come elenco nella notch — testo e immagini.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>Livelli di batteria del tuo telefono e degli accessori supportati.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>Di cosa ha bisogno kelto dal desktop, dove tiene i registri, e ricominciare da capo.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>Versione e contesto.</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>Notch</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>Contenuti</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>In JPEG</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>In PNG</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>In HEIC</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>Rimpicciolisci</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>Rimuovi posizione</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>Riconosci testo</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>In un unico PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>Comprimi</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>Conversione…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>Riduzione…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>Rimozione posizione…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>Scontornatura…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>Lettura del testo…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>Creazione PDF…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>Compressione…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Impossibile scrivere %@</numerusform>
            <numerusform>Impossibile scrivere %@</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>già più piccola di %@ px</numerusform>
            <numerusform>già più piccola di %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>non è un’immagine</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>nessun soggetto trovato</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>nessun testo trovato</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>illeggibile</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>né immagine né PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>nessun file leggibile</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>spazio su disco esaurito</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>Annullato</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Testo copiato (%lld riga)</numerusform>
            <numerusform>Testo copiato (%lld righe)</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 nuovo file</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld nuovo file</numerusform>
            <numerusform>%lld nuovi file</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld saltato%@</numerusform>
            <numerusform>%lld saltati%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>Niente da fare</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>senza posizione</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Formato</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>Un file non è più disponibile o kelto non può accedervi.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>Non è stato possibile mettere tutti i file sul ripiano. Controlla che siano ancora disponibili e che kelto possa accedervi.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sul ripiano — «%@» non aspetta, un’azione è già in corso</numerusform>
            <numerusform>Sul ripiano — «%@» non aspetta, un’azione è già in corso</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld pagina</numerusform>
            <numerusform>%lld pagine</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ripiano (%lld file)</numerusform>
            <numerusform>Ripiano (%lld file)</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>Benvenuto in kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>Usare la notch</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>Quali fornitori usi?</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>Accedi</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Collega Claude in modo sicuro</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>Verifica la connessione</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>I tuoi widget, i tuoi permessi</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>Mancano gli strumenti per le immagini</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>Fai di nuovo clic per eliminare tutte le voci, anche quelle fissate</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>Elimina tutte le voci</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>Elimina davvero tutte le voci</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>Svuota l’elenco</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>Davvero?</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>Vedi in grande</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>Leggi per intero</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>Apri nel browser</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>Non fissare più</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>Fissa — resta in cima e non viene mai rimosso</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>Rimuovi dall’elenco</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>Copia la voce</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>Fissa</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>Apri</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>Immagine troppo grande</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>Cerca testo o app</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>Cerca negli elementi copiati</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nessun risultato per «%@»</numerusform>
            <numerusform>Nessun risultato per «%@»</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>La cronologia degli appunti è disattivata</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>Ancora nulla di copiato</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>Impostazioni → Appunti</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>Perché i gesti arrivino alla notch aperta.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>Accessibilità</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto usa il bus di accessibilità del desktop (AT-SPI) per uno scorrimento laterale affidabile, alcune scorciatoie e i controlli di sistema. Anche l’utilizzo di Grok e il widget opzionale delle notifiche ne hanno bisogno.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>Senza di esso puoi comunque usare kelto e sfogliare le pagine con un clic. I gesti e le funzioni indicate possono essere limitati.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>Attivalo solo se vuoi queste funzioni. Puoi disattivarlo più tardi nelle impostazioni del desktop.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>Questo desktop non offre un bus di accessibilità (AT-SPI).</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>Consentito</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>Non ancora consentito</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>Vedi nelle impostazioni di sistema…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>Apri le impostazioni di accessibilità…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>Attiva lì l’accessibilità, poi torna a questa finestra.</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>Attiva l’accessibilità</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>Attiva il bus di accessibilità (AT-SPI) di questa sessione.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>Configura</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>Niente da verificare.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>Scegli ciò che hai — non devi collegare tutto e potrai aggiungerne altri in seguito.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>Altri fornitori — prossimamente o solo browser</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>Non hai scelto Claude. I fornitori scelti non hanno bisogno di accedere al login di Claude.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>Chat e progetti locali</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>Per Codex e Claude Code, kelto legge lo stato di accesso locale, i dati di utilizzo e le sessioni degli strumenti. Quando continui una chat, il tuo messaggio passa attraverso lo strumento scelto fino al suo fornitore.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto legge solo le cartelle dei progetti che vi apri; non c’è alcun accesso generale ai tuoi file da configurare.</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · Login</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Per ottenere i limiti di 5 ore e settimanali di Claude, kelto legge il login di Claude Code: la voce «Claude Code-credentials» nel tuo portachiavi (Secret Service), oppure il file delle credenziali di Claude Code. Il login serve per la richiesta ad Anthropic; kelto non ne conserva alcuna copia.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto legge il login nello stesso modo di Claude Code. Dai il consenso una volta qui e resta valido. Senza di esso, i limiti esatti di Claude restano non disponibili.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Consenti l’accesso al login di Claude</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>Lettura del login…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>Porta il puntatore sulla linguetta in cima allo schermo per aprire kelto.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>Puoi ritrovare questa configurazione in qualsiasi momento in Impostazioni → Fornitori → «Mostra configurazione».</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>Puoi concedere i permessi mancanti più tardi in Impostazioni → Permessi. Le tue scelte restano quando aggiorni kelto.</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Nessun servizio di calendario risponde (Evolution Data Server). Puoi comunque proseguire.</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Quando un’attività di Claude Code o Codex termina, fallisce o si interrompe, il desktop può avvisarti — anche a notch chiusa. Un clic la apre nella notch.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>Notifica le attività completate</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>Consenti le notifiche…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>Notifiche del desktop consentite</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Nessun servizio di notifiche risponde (org.freedesktop.Notifications). Puoi comunque proseguire.</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Passo %lld di %lld</numerusform>
            <numerusform>Passo %lld di %lld</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>Salta</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>Installa…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>Consenti…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>Accedi nel terminale…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>Apri la pagina di accesso</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>In attesa dell’accesso nel terminale…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>Nessun fornitore scelto — puoi usare kelto così com’è e aggiungerne uno più tardi in Impostazioni → Fornitori.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>L’accesso avvia il login dello strumento nel terminale, che apre la pagina del fornitore nel browser. Poi kelto legge con quale account lo strumento ha effettuato l’accesso.</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto mostra i tuoi fornitori di IA nella notch.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>Quanto resta del limite</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>Chat e le tue sessioni Claude Code e Codex — continuale dove il fornitore lo consente</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>Una notifica quando un’attività è completata</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>Decidi tu ogni accesso</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>Prima spieghiamo lo scopo. Concedi tu ogni accesso, nel tuo desktop. Puoi saltare ogni passo.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>Il tuo login IA resta presso il fornitore. Per Claude il portachiavi può chiedere la sua password; la inserisci solo nella finestra di dialogo del portachiavi stesso.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>Nessuna chat viene letta da browser o app web. Ciò che un fornitore non offre ufficialmente, kelto lo mostra come «non disponibile».</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>Un abbonamento non include automaticamente l’uso dell’API. Dove serve una chiave API, kelto lo dice prima.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>Non disponibile su questo sistema.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>Questi accessi servono solo ai rispettivi widget. Non devi configurarli ora.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>Mostra i tuoi eventi di oggi e domani, letti dai calendari del desktop (Evolution Data Server). Il widget Calendario legge i tuoi eventi e non ne crea.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>Richiedi l’accesso al calendario…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>Apri le impostazioni del calendario…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>Mostra le attività aperte, le spunta quando fai clic e può aggiungerne di nuove. Per questo kelto legge e scrive i tuoi elenchi di attività.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>Richiedi l’accesso agli elenchi di attività…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>Apri le impostazioni degli elenchi di attività…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · Controllo</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>Legge il brano in riproduzione e controlla la riproduzione su questo computer. Apri prima Spotify. Il collegamento usa l’interfaccia del lettore multimediale di Spotify; nessun’altra applicazione viene aperta così.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Collega Spotify…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>Appunti e ripiano</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>Gli appunti registrano ciò che copi solo se attivi la cronologia. Le voci restano su questo computer; puoi escludere applicazioni nelle impostazioni.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>Attiva la cronologia degli appunti</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>Il ripiano accoglie i file che vi trascini o scegli.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>kelto mostra la batteria di questo computer senza alcun permesso. Gli accessori vengono letti via Bluetooth; un telefono richiede un’associazione confermata (KDE Connect); la semplice vicinanza non basta.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Bluetooth e rete locale vengono usati solo quando configuri i dispositivi. Non tutti gli accessori comunicano la batteria.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>Questo widget opzionale mostra le notifiche pubblicate dalle altre applicazioni. Nomi delle applicazioni e anteprime restano su questo computer per la sessione corrente. Attivalo più tardi in Impostazioni → Notifiche; lì puoi nascondere le anteprime.</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>Notch aperta</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>kelto disegna da sé gli stili in vetro; i colori dietro non traspaiono, il vetro ha solo il colore scelto. Chiusa, la notch è nera in ogni stile.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>Colore del vetro</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>Colore di sfondo</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>Lo sfondo vale per questa anteprima di Rezir.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>Scheda</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>«Come il sistema» segue l’impostazione del desktop per ridurre le animazioni.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>Ombra sotto la scheda</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>Stacca la scheda aperta dalla finestra dietro.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>Animazioni</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>«Sempre ridotte» sostituisce i rimbalzi con brevi dissolvenze.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>Aspetto delle impostazioni</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>«Come il sistema» segue lo stile chiaro o scuro del desktop.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>Questa finestra</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>La notch disegna sempre il contenuto chiaro su scuro.</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>Chat e sessioni mostra le cronologie locali di Claude Code e Codex. Puoi continuarle direttamente o ricominciare nel progetto. Code può modificare i file del progetto; gli altri permessi restano verificati dal fornitore. Le chat del browser non fanno parte di queste cronologie locali.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>Fornitori…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>Ancora nessun fornitore con chat</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>Configurane uno, poi potrai scrivergli nella notch.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>Chatta con</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>I tuoi fornitori con chat compaiono qui da soli.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>Ricorda la chat aperta</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>Quando torni, resta aperta la stessa chat. Altrimenti rivedi le chat e i progetti recenti. Le bozze vengono conservate.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. Anche nella notch, accanto alla ricerca.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>Disattivato finché non lo attivi. Ciò che i gestori di password segnano come nascosto non finisce mai nell’elenco. Una password che digiti e copi tu stesso non ha questo segno — per questo l’interruttore parte disattivato.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>Ricorda gli elementi copiati</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>Testo di ogni tipo — link, frammenti, numeri — e immagini copiate, anche schermate.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>Accesso ai contenuti copiati</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>Libero — il desktop non lo chiede</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>Cancella</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>Memorizzati</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>Elenco</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>Più recenti per primi, quelli fissati in cima — non contano per il massimo e non vengono mai rimossi da soli. Nella notch: digita per cercare, ↑ ↓ per scegliere, ⏎ per copiare, Spazio per espandere una scheda. Salvato solo su questo computer, in «~/.local/share/kelto».</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld voce</numerusform>
            <numerusform>%lld voci</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>Al massimo</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>Finché l’elenco è pieno</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 giorno</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 giorni</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 giorni</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>Conserva</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>Schede</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>Non ricordare mai da</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>Ciò che copi in queste app non viene nemmeno letto. I gestori di password sono qui fin dall’inizio.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto riconosce l’app dal processo della finestra attiva. Le finestre delle app Wayland e le app Flatpak non si possono riconoscere così: questa lista non blocca ciò che vi si copia.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>Aggiungi app…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>Ancora nulla</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>Svuotare l’elenco?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>Tutte le voci e le immagini memorizzate vengono eliminate, anche quelle fissate.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, il personaggio di kelto</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>con Rix</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Versione %@ (%@)</numerusform>
            <numerusform>Versione %@ (%@)</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>La notch come display per i tuoi agenti IA — quanto resta a Claude, Codex e Grok, più ripiano, appunti, Spotify e una chat.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Dettagli</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Versione</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>Build</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto non ha icona nella dock né finestra — la notch è l’app.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>Impossibile creare la voce di avvio automatico.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>Impossibile rimuovere la voce di avvio automatico.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>Accesso alle impostazioni</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>Uno dei due accessi resta sempre attivo. Riaprire kelto (dal menu delle applicazioni) apre anche questa finestra.</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>Icona nell’area di stato</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>Un clic apre le impostazioni.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>Ingranaggio nella notch aperta</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>All’estrema destra della barra sotto la scheda.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>Esci</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>La notch scompare finché kelto non si riavvia.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>La scelta vale solo per kelto. L’inglese è la lingua predefinita.</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>Lingua dell’app</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>Impossibile riavviare kelto. Esci dall’app e riaprila.</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>Riavvia kelto per applicare ovunque la lingua scelta.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>Riavvia kelto</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>Rimuovi scorciatoia</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Un altro programma usa già %@. La scorciatoia precedente resta.</numerusform>
            <numerusform>Un altro programma usa già %@. La scorciatoia precedente resta.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ non esiste su questa tastiera. La scorciatoia precedente resta.</numerusform>
            <numerusform>%@ non esiste su questa tastiera. La scorciatoia precedente resta.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>Questa sessione non assegna scorciatoie globali. La scorciatoia precedente resta.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>Premi i tasti…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>Registra</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>Scorciatoia da tastiera</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>Aperta così, la scheda resta aperta finché non premi di nuovo la scorciatoia, premi Esc o fai clic altrove.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>Apri e chiudi la notch</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>In qualsiasi app, senza permessi.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>Nella notch aperta</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ mostra i numeri, %@ … %@ salta alla pagina</numerusform>
            <numerusform>%@ mostra i numeri, %@ … %@ salta alla pagina</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Finché tieni premuto %@, la notch prende la tastiera senza spostare l’app in primo piano. Richiede il bus di accessibilità.</numerusform>
            <numerusform>Finché tieni premuto %@, la notch prende la tastiera senza spostare l’app in primo piano. Richiede il bus di accessibilità.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>Touchpad e mouse</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>Scorrere lateralmente sfoglia le pagine</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>Due dita a sinistra o a destra sulla scheda aperta.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>Sensibilità</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>Quanto deve essere trascinata la pagina successiva: Bassa un terzo, Media un quarto, Alta un settimo. Un colpo deciso basta sempre.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>Su e giù alternano 5 ore e settimana</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>In una pagina con il widget Agenti, per tutti gli agenti insieme.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>Non ancora chiesto</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>Nessun servizio di notifiche raggiungibile</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>Il bus di sessione non permette a kelto di ascoltare</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>Nessun bus di sessione da ascoltare</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>Impossibile osservare le notifiche</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>In ascolto di nuovi banner</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>Bolla</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>Dimensione</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>Grande è una volta e mezza Media, Piccola un terzo più piccola. Testo e simbolo crescono di conseguenza.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>Attività</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code e Codex: completata, fallita o annullata — come notifica del desktop, ognuna una sola volta.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>Notifiche del desktop</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>Consenti…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>Altre app</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>Per questo kelto ascolta sul bus di sessione le notifiche che i programmi inviano al servizio di notifiche. Il banner del desktop compare come sempre. Nulla viene salvato o registrato; l’elenco vive solo in memoria.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>Mostra le notifiche delle altre app</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>I banner di messaggi, posta, calendario… compaiono allora come bolla sotto la notch invece che in alto a destra. Un clic apre la notifica nella sua app, il simbolo della pila mostra le ultime.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Stato</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>Nascondi il testo di anteprima</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto mostra allora solo da quale app proviene una notifica.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Cancella</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>Viste</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld in questa sessione</numerusform>
            <numerusform>%lld in questa sessione</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>vuoto</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sposta la pagina %lld a sinistra</numerusform>
            <numerusform>Sposta la pagina %lld a sinistra</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sposta la pagina %lld a destra</numerusform>
            <numerusform>Sposta la pagina %lld a destra</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>Sposta a destra</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rimuovi la pagina %lld</numerusform>
            <numerusform>Rimuovi la pagina %lld</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>Pagine</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dall’alto in basso qui corrisponde a da sinistra a destra nella notch; il numero è la cifra con %@. Quali widget stanno su una pagina lo cambi nella notch stessa: con «Modifica widget…» nel menu contestuale della pagina, con «Scegli i widget» su una pagina vuota o con l’azione «Modifica pagina» della sua scheda per i lettori di schermo. Una pagina resta sempre.</numerusform>
            <numerusform>Dall’alto in basso qui corrisponde a da sinistra a destra nella notch; il numero è la cifra con %@. Quali widget stanno su una pagina lo cambi nella notch stessa: con «Modifica widget…» nel menu contestuale della pagina, con «Scegli i widget» su una pagina vuota o con l’azione «Modifica pagina» della sua scheda per i lettori di schermo. Una pagina resta sempre.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>All’apertura</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>La scheda si apre con</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>Vai al ripiano quando contiene file</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>Ripristina</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>Ripristina le pagine predefinite</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>Una pagina con timer e musica. Ripiano, appunti e chat mantengono i loro contenuti.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>Altrimenti vale la scelta qui sopra.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>Per questo il ripiano deve essere posto come widget su una pagina.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>Dati per i widget</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>Vale sulle pagine e accanto alla notch. Meteo e sole vengono da Open-Meteo (senza account), aggiornati ogni 30 minuti. Eventi e promemoria chiedono l’accesso una volta, alla prima visualizzazione.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>ad es. Vienna</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>Luogo per meteo e sole</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ad es. %@</numerusform>
            <numerusform>ad es. %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>ad es. Vacanze</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>Conto alla rovescia fino a</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>ad es. 🚀 o Concentrazione</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>Permessi</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>Il desktop Linux non ha permessi per questi come altri sistemi: un servizio è in esecuzione e attivo, oppure no. kelto chiede solo quando una funzione ne ha bisogno.</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>Attiva</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Il bus di accessibilità del desktop (AT-SPI): per le cifre con %@, i controlli di sistema e la lettura di altre finestre.</numerusform>
            <numerusform>Il bus di accessibilità del desktop (AT-SPI): per le cifre con %@, i controlli di sistema e la lettura di altre finestre.</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>Calendari e promemoria</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: eventi e attività per i widget.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>Portachiavi</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>Il Secret Service del desktop: chiavi API dei tuoi fornitori personalizzati.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>Ascolto sul bus di sessione delle notifiche inviate dai programmi.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>Legge i titoli e controlla la riproduzione tramite l’interfaccia del lettore del desktop (MPRIS); non serve alcun permesso, solo Spotify in esecuzione.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>Apri l’introduzione a tutti i permessi…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>non disponibile</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>attivo</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>raggiungibile</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>non risponde</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>in ascolto</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>Cartelle</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>Registri di diagnostica</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt e grok-usage.txt, le ultime 20 righe di ciascuno.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>Fornitori personalizzati</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>Un file JSON per fornitore.</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>Ricomincia da capo</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>Ripristina…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>Ripristinare tutte le impostazioni?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>Questa operazione non può essere annullata.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>Tutte le impostazioni</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>Posizionamento, pagine, aspetto, gesti, scorciatoie. Ripiano, appunti, chat e accessi restano.</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>Puntatore</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>Entrare di lato apre subito</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>Se il puntatore arriva lungo il bordo attraverso la barra superiore, la notch non aspetta.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>Il puntatore attraversa la notch</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>Il puntatore salterebbe oltre la notch. kelto lo fa passare in modo invisibile — lo schermo sembra continuo.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>Feedback aptico</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>Un leggero clic nel touchpad all’apertura, al cambio pagina e all’aggancio, se il touchpad lo supporta.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>Apri dopo</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>Più breve sembra più rapido, ma apre anche di passaggio. Predefinito 0,12 s.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> secondi</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>Mostrati nella notch</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>Gli schermi di cui kelto non può impostare volume o luminosità mantengono l’indicatore del desktop. Il suono di clic del volume viene omesso.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>Volume e luminosità nella notch</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>Non disponibile</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>Mostra una nuova uscita audio</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>Cuffie collegate, altoparlanti scelti: la notch nomina brevemente il nuovo dispositivo.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>Mostra il collegamento dell’alimentatore</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Mostra i cambi di Bloc Maiusc</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>I tasti mostrano il loro livello come barra nella notch, negli stessi 16 passi (più fini con %@).</numerusform>
            <numerusform>I tasti mostrano il loro livello come barra nella notch, negli stessi 16 passi (più fini con %@).</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>Un altro programma usa questi tasti — resta il suo indicatore.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>Questa sessione non permette a nessun programma di prendere i tasti — resta l’indicatore del sistema.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>Un altro programma usa alcuni tasti — per quelli resta il suo indicatore.</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>Privacy</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>Nascondi nella condivisione dello schermo</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>In videochiamate, condivisioni dello schermo e registrazioni gli altri non vedono la notch.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>Posizionamento</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>Presentazione</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>Automatico usa un’isola indipendente sugli schermi senza alloggiamento della fotocamera. Pagine, ripiano e controlli restano gli stessi.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>Posizione</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>«In alto al centro» si adatta a un vero alloggiamento della fotocamera; altrove è una linguetta che si apre sulla stessa scheda.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>Schermo principale</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>Schermo</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>Dove la apre il puntatore</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>Larghezza</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>Profondità</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>La profondità si conta dal bordo dello schermo. Più piccola significa che il puntatore deve raggiungere il bordo, cosa che non succede di passaggio.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>Tutta la notch disegnata — l’alloggiamento della fotocamera e i lati accanto. Da aperta, tutta la scheda resta sensibile così non si chiude mentre leggi.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>Area di attivazione</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld di %lld × %lld punti</numerusform>
            <numerusform>%lld × %lld di %lld × %lld punti</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (disegnata più piccola)</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>Fornitore personalizzato…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>Accedi con un altro account</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>Aggiungi fornitore o account</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>Ancora nulla di descritto</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Può: %@</numerusform>
            <numerusform>Può: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>Catalogo dei fornitori</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld fornitori di IA noti e cosa kelto può fare con ciascuno.</numerusform>
            <numerusform>%lld fornitori di IA noti e cosa kelto può fare con ciascuno.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>«Solo browser» apre la pagina del fornitore — chat e attività non sono disponibili in kelto per esso. Con una riga di comando o un’interfaccia HTTP puoi aggiungerne uno come fornitore personalizzato; una chiave API di solito viene fatturata separatamente dall’abbonamento.</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>Avanzate</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — riga %lld</numerusform>
            <numerusform>%@ — riga %lld</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>Il fornitore è stato caricato; questa parte non ha effetto.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>Il file non è stato caricato. Controlla parentesi e virgolette; sono obbligatori solo «id» e «name».</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>File dei fornitori</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>Un file JSON per fornitore — «Aggiungi fornitore» lo crea per te.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>Apri cartella</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>Ricarica</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>Formato del file</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>L’utilizzo viene da un file o dall’output di un comando: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat tramite un comando ({message} e {session} vengono inseriti) o via HTTP. Le chiavi vanno nel portachiavi, non nel file.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>Crea un esempio nella cartella</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Altro su %@</numerusform>
            <numerusform>Altro su %@</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>La chiave è salvata in chiaro nel file.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>Sposta nel portachiavi</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>Non mostrare più in kelto</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>Mostra il file nel gestore file</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>Rimuovi…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>Nel terminale</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>Apri pagina</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>Annulla</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rimuovere «%@»?</numerusform>
            <numerusform>Rimuovere «%@»?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>Il file va nel cestino, una chiave salvata viene rimossa dal portachiavi.</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto lavora con i tuoi fornitori di IA</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>Quanto resta del limite — a colpo d’occhio nella notch</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>Chiedi al volo senza cambiare app</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Sessioni in corso di Claude Code e Codex</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>Scegli qui sotto un fornitore che usi, o aggiungine uno tuo. Timer, musica, ripiano e appunti funzionano anche senza alcun fornitore.</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>In kelto</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>«Configurato» significa che kelto ha appena verificato l’accesso. Claude Code e la riga di comando Codex mantengono ciascuno un account connesso; se accedi con un altro, riceve chat e numeri propri, e quelli del primo tornano quando cambi di nuovo.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>Altri fornitori</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>Fornitore personalizzato</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>Per un servizio con riga di comando o interfaccia HTTP: utilizzo, chat o entrambi.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>Aggiungi fornitore…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>Prima configurazione</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>I passi del primo avvio: scegliere i fornitori, accedere, verificare, notifiche.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>Mostra configurazione</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>Colore della barra</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} viene sostituito dal tuo messaggio, {session} dalla sessione restituita dal comando. kelto avvia il comando direttamente, senza shell.</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>La chiave va nel portachiavi del Secret Service, mai nel file. Una chiave API viene di solito fatturata dal fornitore separatamente dall’abbonamento — kelto non ne mostra i costi.</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>Senza chat il fornitore compare solo con il suo utilizzo.</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>Aggiungi fornitore</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>Verifica</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>Per un servizio con riga di comando o interfaccia HTTP. kelto verifica i dati prima di salvarli.</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>ad es. Il mio agente</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>App (ID applicazione, opzionale)</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>ad es. com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>L’app fornisce l’icona e si apre con un clic nella notch.</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>Scegli…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>mio-agente usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>Formato atteso: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Senza utilizzo la notch non mostra alcuna barra per questo fornitore.</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>mio-agente ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>Ripresa (opzionale)</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>mio-agente ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>Indirizzo</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>Chiave API (opzionale)</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>Campo della risposta</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>Campo della sessione (opzionale)</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>Verifica</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>Tre grandi affiancati.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>Cinque affiancati.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Trascina i file sulla notch: si allarga già durante il trascinamento e apre il ripiano. Ogni file viene copiato e mantiene il suo nome. Trascinali fuori come copia in qualsiasi finestra; la scheda resta poi aperta finché non fai clic altrove. Il clic seleziona, %@ e %@ aggiungono alla selezione, trascinare su uno spazio vuoto disegna un lazo, il doppio clic apre.</numerusform>
            <numerusform>Trascina i file sulla notch: si allarga già durante il trascinamento e apre il ripiano. Ogni file viene copiato e mantiene il suo nome. Trascinali fuori come copia in qualsiasi finestra; la scheda resta poi aperta finché non fai clic altrove. Il clic seleziona, %@ e %@ aggiungono alla selezione, trascinare su uno spazio vuoto disegna un lazo, il doppio clic apre.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>Nessun file</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld file</numerusform>
            <numerusform>%lld file</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld file</numerusform>
            <numerusform>%lld file</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>Sul ripiano</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>Riquadri</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>Metti qui anche le immagini copiate</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>Finiscono comunque negli appunti; così restano anche qui come file.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>Svuotare il ripiano?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>I file sul ripiano vanno nel cestino. Gli originali restano dov’erano.</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Consenti di nuovo %@</numerusform>
            <numerusform>Consenti di nuovo %@</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Non mostrare mai %@ automaticamente</numerusform>
            <numerusform>Non mostrare mai %@ automaticamente</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>Stato</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>Chiusa</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>Aperta</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Posto</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>Esterno</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>Interno, accanto alla notch</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>Mostra ciò che è in corso — timer, agenti al lavoro, Spotify. Se non c’è nulla, qui compare il simbolo sotto.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>Non mostrare mai automaticamente</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>Grande — tutto il lato</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>Forma della notch chiusa</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>Larghezza dei lati</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>Mostra a destra i file rilasciati e le risposte della chat</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>Per un momento, poi torna il simbolo scelto.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>Fai clic su un lato per configurarlo. Funziona anche nella notch: tieni premuto, poi l’angolo cambia la dimensione, «+» ne aggiunge un secondo, «−» lo rimuove.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>Fai clic su un lato per configurarlo.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>sinistro</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>destro</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>chiusa</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>aperta, interno</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>aperta</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Lato %1$@, %2$@</numerusform>
            <numerusform>Lato %1$@, %2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>Uno grande invece di due piccoli; per la musica con copertina, titolo e artista.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>Funziona solo con un indicatore: imposta il posto interno su «Niente», così c’è spazio.</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Lato %1$@: %2$@%3$@</numerusform>
            <numerusform>Lato %1$@: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>Visualizzazione</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>Colori delle barre: Claude rosso, Codex blu, Grok bianco, fornitori personalizzati nel loro colore.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>Configurane prima uno, poi ci sarà qualcosa da impostare qui.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>Fornitore principale</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>Compare per primo nelle barre della notch chiusa.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>Barre e scheda mostrano</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>Predefinito: entrambi i limiti insieme. La notch chiusa mostra il limite più stretto. Grok mostra solo il limite settimanale.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>Aggiornamento</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>La richiesta di utilizzo di Claude viene rallentata se fatta troppo spesso — sotto i 30 secondi conviene di rado.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>Con la notch aperta, ogni</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>Con la notch chiusa, ogni</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>Aggiorna ora</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>Rileggi subito</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>Gli intervalli valgono dalla prossima apertura o chiusura.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>Da dove vengono i numeri</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>Vengono letti solo numeri e orari. I contenuti delle conversazioni nei registri non vengono analizzati e non lasciano mai questo computer.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>Stima Claude senza login</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>Budget ogni 5 ore, calcolato dai registri locali.</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>Metti sul ripiano</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Metti sul ripiano e %@</numerusform>
            <numerusform>Metti sul ripiano e %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>non adatto a questi file</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>Converti</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld selezionato</numerusform>
            <numerusform>%lld selezionati</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>Condividi</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>Azioni</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>Altre azioni</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>Svuota il ripiano</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, in aggiunta al ripiano</numerusform>
            <numerusform>%@, in aggiunta al ripiano</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>Anteprima</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Copia %lld file</numerusform>
            <numerusform>Copia %lld file</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rimuovi %lld file</numerusform>
            <numerusform>Rimuovi %lld file</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>Trascina qui i file</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>L’originale resta dov’è.</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>Andamento della batteria di oggi</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>Registrato localmente finché il widget Batteria è presente e kelto è in esecuzione. Consumo in punti percentuali; interruzioni e ricariche non contano.</translation>
    </message>
    <message id="%@ · %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %lld%</numerusform>
            <numerusform>%@ · %lld%</numerusform>
        </translation>
    </message>
    <message id="%lld Prozentpunkte verbraucht" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld punto percentuale consumato</numerusform>
            <numerusform>%lld punti percentuali consumati</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>Impossibile salvare l’andamento</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>Carica · verde = in carica · solo orari registrati</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>Oggi</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>L’andamento di oggi inizia ora.</translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld%</numerusform>
            <numerusform>%lld%</numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>In carica</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>Con alimentatore</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>Lettura del livello della batteria…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>Livello della batteria non disponibile</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>Nessuna batteria rilevata</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>Configura le batterie dei dispositivi</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>Nessun servizio di calendario risponde (Evolution Data Server)</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>Gli eventi richiedono l’accesso</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>Nessun accesso ai calendari</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>Consenti l’accesso</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto ha bisogno di accedere ai tuoi calendari</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>Impostazioni → Privacy → Calendari</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>Apri le impostazioni di sistema</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>Libero oggi e domani</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>DOMANI</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>Partecipa</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>Apri il calendario</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>Consenti l’accesso ai calendari</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>Nessun evento oggi</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>Nessun evento oggi e domani</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>Calendario libero</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>oggi e domani</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>tutto il giorno</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>domani</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>domani · tutto il giorno</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>in corso · fino a </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>domani </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Oggi, %@, settimana %lld</numerusform>
            <numerusform>Oggi, %@, settimana %lld</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>Schermo</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>Disattiva o riattiva l’audio</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>Scegli l’uscita audio nelle impostazioni audio</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>Apri l’uscita audio</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>Apre le impostazioni audio del desktop. Scegli lì l’uscita per tutto il computer.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>Solo indicazione. Si può attivare e disattivare solo nelle impostazioni del desktop.</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>Attivo</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>Consenti</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>Impossibile aprire le impostazioni audio</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>Apri le impostazioni audio del desktop per scegliere gli altoparlanti o un altro dispositivo.</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>attivo</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>Disattiva</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>Smetti di restare sveglio</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>Tieni sveglio il computer — clic destro per una durata</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>Nota piena – il resto non ci sta</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>Nota… resta finché non la cancelli</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>Le notifiche sono disattivate</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>Permesso mancante</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>Nessuna connessione</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>Mostra le notifiche</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mostra %lld notifica</numerusform>
            <numerusform>Mostra %lld notifiche</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>Svuota solo l’elenco di kelto</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>I nuovi banner compaiono qui. L’elenco resta solo fino all’uscita.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>Attiva le notifiche nelle impostazioni.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>Nuovo promemoria…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>Non salvato</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>l’anno prossimo</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>l’anno scorso</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tra %lld anno</numerusform>
            <numerusform>tra %lld anni</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld anno fa</numerusform>
            <numerusform>%lld anni fa</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>il mese prossimo</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>il mese scorso</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tra %lld mese</numerusform>
            <numerusform>tra %lld mesi</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld mese fa</numerusform>
            <numerusform>%lld mesi fa</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>la settimana prossima</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>la settimana scorsa</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tra %lld settimana</numerusform>
            <numerusform>tra %lld settimane</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld settimana fa</numerusform>
            <numerusform>%lld settimane fa</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>dopodomani</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>l’altro ieri</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tra %lld giorno</numerusform>
            <numerusform>tra %lld giorni</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tra %lld ora</numerusform>
            <numerusform>tra %lld ore</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld ora fa</numerusform>
            <numerusform>%lld ore fa</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tra %lld minuto</numerusform>
            <numerusform>tra %lld minuti</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minuto fa</numerusform>
            <numerusform>%lld minuti fa</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tra %lld secondo</numerusform>
            <numerusform>tra %lld secondi</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld secondo fa</numerusform>
            <numerusform>%lld secondi fa</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld aperti — apri i promemoria</numerusform>
            <numerusform>%lld aperti — apri i promemoria</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Da fare: %lld aperti</numerusform>
            <numerusform>Da fare: %lld aperti</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>Consenti l’accesso ai promemoria</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>Niente più da fare</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>aperto</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>Il servizio di calendario (Evolution Data Server) non risponde.</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>Nessun accesso ai promemoria</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto ha bisogno di accedere ai tuoi promemoria</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Completa %@</numerusform>
            <numerusform>Completa %@</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>Memoria</translation>
    </message>
    <message id="%@ %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %lld%</numerusform>
            <numerusform>%@ %lld%</numerusform>
        </translation>
    </message>
    <message id="%@ %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@%</numerusform>
            <numerusform>%@%</numerusform>
        </translation>
    </message>
    <message id="%@ von %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ di %@</numerusform>
            <numerusform>%@ di %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ liberi</numerusform>
            <numerusform>%@ liberi</numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>Minuti</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>Minuti o H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>Durata esatta del timer</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>Reimposta il tempo rimanente · ad es. 97 o 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>Minuti o H:MM · ad es. 97 o 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>Durata del timer</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>Inserisci da 1 minuto a 12 ore.</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>Avvia</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>in pausa</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ in corso</numerusform>
            <numerusform>%@ in corso</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>Imposta la durata…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>Imposta la durata esatta</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>Imposta la durata del timer</translation>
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
            <numerusform>%@ minuti</numerusform>
            <numerusform>%@ minuti</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>Suono alla fine: attivo</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>Suono alla fine: disattivo</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>Concentrazione ↔ Pausa</translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Max: %lld°</numerusform>
            <numerusform>Max: %lld°</numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Min: %lld°</numerusform>
            <numerusform>Min: %lld°</numerusform>
        </translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: da %lld a %lld gradi</numerusform>
            <numerusform>%@: da %lld a %lld gradi</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>Scegli un luogo nelle impostazioni</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>automatico</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>Rimuovi accessorio</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>Telefono</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>I livelli arrivano in locale e cifrati tramite KDE Connect. I livelli più vecchi riportano un orario. Dopo una disconnessione, associa di nuovo.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>Installa KDE Connect sul telefono e associalo a questo computer in KDE Connect; entrambi i dispositivi chiedono una conferma. kelto legge poi il livello della batteria del telefono.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>Connessione</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>Disconnetti</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>Dimentica i dispositivi</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>Interrompi l’associazione</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>Associa telefono</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Accessorio Bluetooth</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>Gli auricolari wireless spesso non comunicano i livelli dell’auricolare sinistro, di quello destro e della custodia di ricarica tramite il servizio batteria Bluetooth pubblico. Compaiono solo se il modello offre questo servizio. Per altoparlanti, localizzatori e altri accessori non vengono inventati valori.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>Gli accessori con un servizio batteria Bluetooth pubblico possono comunicare il loro livello direttamente a kelto.</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>Connetti</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>Interrompi la ricerca</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>Cerca accessori</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>Il consumo giornaliero nel widget largo si riferisce a questo computer.</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>In alto</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>In basso</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>Di lato</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15 secondi</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30 secondi</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45 secondi</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1 minuto</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2 minuti</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5 minuti</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10 minuti</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>Nessuna stima</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>250.000 token</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>500.000 token</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>1.000.000 token</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>2.000.000 token</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>5.000.000 token</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>L’indicatore di utilizzo proprio di Anthropic, tramite il login di Claude Code — gli stessi valori di /usage. Se il login scade, Claude Code lo rinnova da sé.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>I limiti che la CLI di Codex scrive nei suoi registri di sessione, con finestre di 5 ore e settimanale.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>L’utilizzo settimanale dal menu dell’account dell’app Grok Bot, tramite l’accessibilità.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>Accesso consentito, ma manca il login di Claude Code: nessuna voce del portachiavi «Claude Code-credentials» e nessun file ~/.claude/.credentials.json. Senza di esso i limiti esatti di Claude restano non disponibili.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>Modifica pagina</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>Questo desktop non ha un’area di notifica che mostri l’icona. Se anche l’ingranaggio è disattivato, avviare di nuovo kelto apre questa finestra.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>Le righe più vecchie di questa chat non sono state conservate, perché non diventi troppo grande.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>Apri la notch</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>Avvia timer</translation>
    </message>
    <message id="Strg">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Umschalt">
        <source></source>
        <translation>Maiusc</translation>
    </message>
    <message id="Eingabe">
        <source></source>
        <translation>Invio</translation>
    </message>
    <message id="Rücktaste">
        <source></source>
        <translation>Backspace</translation>
    </message>
    <message id="Dieser Rechner">
        <source></source>
        <translation>Questo computer</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>ID applicazione</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>Non disponibile: questo desktop non offre feedback aptico ai programmi.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>Non disponibile: nessuno schermo ha un alloggiamento della fotocamera.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>Non disponibile: con X11 nessuna finestra può restare fuori dalle condivisioni dello schermo e dalle registrazioni.</translation>
    </message>
</context>
</TS>
