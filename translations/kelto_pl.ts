<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 godzin + tydzień (powiązane)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>Zawsze 5 godzin</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>Zawsze tydzień</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>Spacja</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>Jak w systemie</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>Zawsze ograniczone</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>Biały</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>Czarny</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>Różowy</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>Czerwony</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>Brak</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>Fioletowy</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>Zielony</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Pomarańczowy</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>Niebieski</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>Żółty</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>Pierwsza strona</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>Ostatnio otwarta strona</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>Niski</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>Średni</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>Wysoki</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>Sprawdź teraz…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>Aktualizacje</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>Ustawienia…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>Otwórz folder dostawców</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>Zakończ kelto</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>Aktualizacje będą dostępne od wydania publicznego. Ta lokalna wersja testowa jest aktualizowana bezpośrednio na twoim komputerze.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>Raz dziennie. Nic nie zostanie zainstalowane bez twojej zgody.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ostatnio sprawdzono: %@</numerusform>
            <numerusform>Ostatnio sprawdzono: %@</numerusform>
            <numerusform>Ostatnio sprawdzono: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>Dostawcy</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>Ogólne</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>Język</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>Wygląd</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>Zachowanie</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>Obok notcha</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>Strony i widżety</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>Powiadomienia</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>Klawiatura i touchpad</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>Wskaźnik użycia</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>Czat</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>Półka</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>Schowek</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>Baterie urządzeń</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>Uprawnienia</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>O kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>Skonfiguruj kelto</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>Skonfiguruj później</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>Przejdź do notcha</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – Ustawienia</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>Minutnik zakończony</translation>
    </message>
    <message id="%lld min · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld min · %@</numerusform>
            <numerusform>%lld min · %@</numerusform>
            <numerusform>%lld min · %@</numerusform>
        </translation>
    </message>
    <message id="Fokus">
        <source></source>
        <translation>Skupienie</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Przerwa</translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation>Liquid Glass</translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation>Liquid Glass z przejściem</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>Przydymione szkło</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>Przydymione szkło, jasne</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>Czysta czerń, jak sprzętowy notch</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>Przezroczyste szkło, kolory za nim zmiękczone</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>U góry czerń, przechodząca w dół w Liquid Glass</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>U góry czerń, przechodząca w dół w barwione szkło</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>U góry czerń, przechodząca w dół w przezroczyste szkło</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>Po lewej</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>Po prawej</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>Skrajnie po lewej</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>Skrajnie po prawej</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>Po lewej, wewnątrz</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>Po prawej, wewnątrz</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>Wąska</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normalna</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>Szeroka</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>Bardzo szeroka</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>U góry po lewej</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>U góry pośrodku (notch)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>U góry po prawej</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>Na dole po lewej</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>Na dole pośrodku</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>Na dole po prawej</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>Lewa krawędź</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>Prawa krawędź</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>Minutnik</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>Muzyka</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>Agenci</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>Skopiowane</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>Kalendarz</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>Pogoda</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>Czuwanie</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>Czaty i sesje</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>Sesje</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>Notatka</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>Do zrobienia</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>System</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>Sterowanie</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>Baterie</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>Pomodoro: skupienie i przerwa</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Co gra Spotify</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>Ile zostało u każdego agenta</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>Pliki odłożone na półkę</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>Ostatnio skopiowane</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>Dzisiejsze i jutrzejsze wydarzenia</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>Temperatura i niebo</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>Nie pozwól komputerowi zasnąć</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>Ostatnie czaty i projekty, wznawiane od razu w Claude Code lub Codex</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>Trwające sesje Claude i Codex</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>Notatka, która zostaje</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>Odhaczaj otwarte przypomnienia</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>Procesor, pamięć, dysk</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>Sterowanie: jasność, dźwięk, Wi-Fi, Bluetooth, tryb ciemny</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>Poziom naładowania i dzisiejsza historia baterii</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>Ostatnie banery z innych aplikacji</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>Ikona</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>Połowa, niski</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>Połowa, wysoki</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>Mały</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>Duży</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>Duży, średnia szerokość</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>Duży, pełna szerokość</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>Notch otwarty</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>Półka nie przyjęła plików</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>Nie masz półki</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>Dodaj widżet półki na którejś stronie.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>Gotowe — możesz zamknąć to okno. kelto zaraz ponownie sprawdzi logowanie.</translation>
    </message>
    <message id="Claude %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude %@</numerusform>
            <numerusform>Claude %@</numerusform>
            <numerusform>Claude %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ fehlt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Brak „%@”</numerusform>
            <numerusform>Brak „%@”</numerusform>
            <numerusform>Brak „%@”</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” ma nieprawidłowy typ</numerusform>
            <numerusform>„%@” ma nieprawidłowy typ</numerusform>
            <numerusform>„%@” ma nieprawidłowy typ</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>nie na tym komputerze</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>tylko czat</translation>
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
            <numerusform>%@: nieprawidłowy JSON (%@)</numerusform>
            <numerusform>%@: nieprawidłowy JSON (%@)</numerusform>
            <numerusform>%@: nieprawidłowy JSON (%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: plik jest za duży</numerusform>
            <numerusform>%@: plik jest za duży</numerusform>
            <numerusform>%@: plik jest za duży</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>to nie jest obiekt JSON</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@” jest wbudowany</numerusform>
            <numerusform>%@: „%@” jest wbudowany</numerusform>
            <numerusform>%@: „%@” jest wbudowany</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@” nie nadaje się na identyfikator</numerusform>
            <numerusform>%@: „%@” nie nadaje się na identyfikator</numerusform>
            <numerusform>%@: „%@” nie nadaje się na identyfikator</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@” już istnieje</numerusform>
            <numerusform>%@: „%@” już istnieje</numerusform>
            <numerusform>%@: „%@” już istnieje</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” nie jest zwykłym plikiem.</numerusform>
            <numerusform>„%@” nie jest zwykłym plikiem.</numerusform>
            <numerusform>„%@” nie jest zwykłym plikiem.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Plik „%@” już istnieje.</numerusform>
            <numerusform>Plik „%@” już istnieje.</numerusform>
            <numerusform>Plik „%@” już istnieje.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” nie nadaje się na identyfikator</numerusform>
            <numerusform>„%@” nie nadaje się na identyfikator</numerusform>
            <numerusform>„%@” nie nadaje się na identyfikator</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nie udało się utworzyć folderu „%@”.</numerusform>
            <numerusform>Nie udało się utworzyć folderu „%@”.</numerusform>
            <numerusform>Nie udało się utworzyć folderu „%@”.</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nie udało się zapisać pliku: %@</numerusform>
            <numerusform>Nie udało się zapisać pliku: %@</numerusform>
            <numerusform>Nie udało się zapisać pliku: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>Dostawca musi mieć nazwę.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>Baza kluczy nie przyjęła klucza.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>pełny</translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld%%</numerusform>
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
        <translation>Tydzień</translation>
    </message>
    <message id="%lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld min</numerusform>
            <numerusform>%lld min</numerusform>
            <numerusform>%lld min</numerusform>
        </translation>
    </message>
    <message id="%lld h" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld godz.</numerusform>
            <numerusform>%lld godz.</numerusform>
            <numerusform>%lld godz.</numerusform>
        </translation>
    </message>
    <message id="%lld Tage" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld dzień</numerusform>
            <numerusform>%lld dni</numerusform>
            <numerusform>%lld dni</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minuta</numerusform>
            <numerusform>%lld minuty</numerusform>
            <numerusform>%lld minut</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld godzina</numerusform>
            <numerusform>%lld godziny</numerusform>
            <numerusform>%lld godzin</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>Przez Codex: wiersz poleceń Codex od OpenAI, zalogowany na twoje konto ChatGPT. kelto nie czyta czatów z samej aplikacji ChatGPT.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przez Claude Code, zalogowany na twoje konto Claude. kelto nie czyta czatów na %@ ani w Cowork.</numerusform>
            <numerusform>Przez Claude Code, zalogowany na twoje konto Claude. kelto nie czyta czatów na %@ ani w Cowork.</numerusform>
            <numerusform>Przez Claude Code, zalogowany na twoje konto Claude. kelto nie czyta czatów na %@ ani w Cowork.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Istnieje oficjalny wiersz poleceń Gemini z logowaniem Google; kelto jeszcze go nie obsługuje.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>Tylko użycie tygodniowe, odczytywane z aplikacji Grok Bot przez ułatwienia dostępu. Bez czatu.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q ma oficjalny wiersz poleceń; kelto jeszcze go nie obsługuje.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>Narzędzie nie jest zainstalowane</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>Wymagane logowanie</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>Wymagany dostęp do „Ułatwień dostępu”</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>Logowanie…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>Użycie z pliku</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>Użycie z polecenia</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>Czat przez HTTP</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>Czat przez polecenie</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>Bez użycia i czatu</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>Wbudowany w kelto</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>Dodany przez ciebie</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>Tylko w przeglądarce</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>Logowanie</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>Użycie</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto sprawdza, czy i na jakie konto narzędzie jest zalogowane, i je loguje.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>Notch pokazuje, ile limitu zużyto.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>Pisz z tym dostawcą w notchu.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>Trwające sesje na tym komputerze pojawiają się w notchu.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>Połączono</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>Stan niesprawdzony</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>Dostępny — jeszcze nieskonfigurowany</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>Wkrótce</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>Skonfigurowany</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>Dokończ logowanie w przeglądarce…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>Dodany · nie można sprawdzić połączenia</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>Jeszcze nieskonfigurowany</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Przez Claude Code (wiersz poleceń), z twoim kontem Claude</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>Przez wiersz poleceń Codex od OpenAI, zalogowany na twoje konto ChatGPT</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Odczytuje użycie tygodniowe z aplikacji Grok Bot; wymaga ułatwień dostępu</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Plik logowania Claude Code jest dostępny dla innych (chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Plik logowania Claude Code nie jest twoim zwykłym plikiem (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>Nie można odczytać pliku logowania Claude Code (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code nie jest zalogowany</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>Zezwól na dostęp do logowania Claude w Ustawienia → Uprawnienia</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Logowanie Claude Code wygasło %@</numerusform>
            <numerusform>Logowanie Claude Code wygasło %@</numerusform>
            <numerusform>Logowanie Claude Code wygasło %@</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>Dostęp przyznany. kelto może odczytywać limity Claude.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>Dostęp przyznany. Twoje logowanie Claude Code wygasło; zaloguj się ponownie u dostawcy.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic jest nieosiągalny</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Logowanie Claude wygasło</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic odpowiada %lld</numerusform>
            <numerusform>Anthropic odpowiada %lld</numerusform>
            <numerusform>Anthropic odpowiada %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Limit osiągnięty · dostępny od %@</numerusform>
            <numerusform>Limit osiągnięty · dostępny od %@</numerusform>
            <numerusform>Limit osiągnięty · dostępny od %@</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>z %@ w 5 godzin</numerusform>
            <numerusform>z %@ w 5 godzin</numerusform>
            <numerusform>z %@ w 5 godzin</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>nic nie zużyto w 5 godzin</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>w 5 godzin · brak ustawionego limitu</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>niezalogowany</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>dostępny od </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>do </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>niepołączony</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>brak danych o użyciu</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>brak limitu okna</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dostępny od %@</numerusform>
            <numerusform>dostępny od %@</numerusform>
            <numerusform>dostępny od %@</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>zaloguj</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>zezwól</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>dostępny</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>reset %@</numerusform>
            <numerusform>reset %@</numerusform>
            <numerusform>reset %@</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>do %@</numerusform>
            <numerusform>do %@</numerusform>
            <numerusform>do %@</numerusform>
        </translation>
    </message>
    <message id=" · %@ %lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · %@ %lld%%</numerusform>
            <numerusform> · %@ %lld%%</numerusform>
            <numerusform> · %@ %lld%%</numerusform>
        </translation>
    </message>
    <message id="%@ zurückgesetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ zresetowano</numerusform>
            <numerusform>%@ zresetowano</numerusform>
            <numerusform>%@ zresetowano</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>jeszcze nie odczytano użycia</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto nie ma dostępu do ułatwień dostępu</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>nie zgłoszono użycia</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>Limit osiągnięty · nie podano czasu zwolnienia</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>Czas zwolnienia minął · dane o użyciu są aktualizowane</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Znów dostępny od %@</numerusform>
            <numerusform>Znów dostępny od %@</numerusform>
            <numerusform>Znów dostępny od %@</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>w kolejce</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>trwa</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>czeka na ciebie</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>gotowe</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>błąd</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>anulowano</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: błąd</numerusform>
            <numerusform>%@: błąd</numerusform>
            <numerusform>%@: błąd</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: anulowano</numerusform>
            <numerusform>%@: anulowano</numerusform>
            <numerusform>%@: anulowano</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ – gotowe</numerusform>
            <numerusform>%@ – gotowe</numerusform>
            <numerusform>%@ – gotowe</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>Narzędzie</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>Bez tytułu</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>Nowe powiadomienie</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>gotowy</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 pisze</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>Wyjście dźwięku</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>Zasilacz podłączony</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>Zasilacz odłączony</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Caps Lock</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>Wł.</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>Wył.</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>Nic</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>Paski agentów</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>Pierścienie agentów</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>Główny agent %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>Pierścień głównego agenta</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>Następny reset</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>Stan czatu</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>Godzina</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>Tydzień roku</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>Druga strefa czasowa</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>Odliczanie</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>Postęp dnia</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>Postęp roku</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>Wschód/zachód słońca</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>Faza księżyca</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>Następne wydarzenie</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>Przypomnienia</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>Zakładki</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>Własny tekst</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>Bateria</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>Pamięć</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>Wolne miejsce na dysku</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>Prędkość sieci</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>Głośność</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>Czas działania</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>Język klawiatury</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>Kamera i mikrofon</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>Nie usypiaj</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>Bez projektu</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>przed chwilą</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Obraz %@ o %@</numerusform>
            <numerusform>Obraz %@ o %@</numerusform>
            <numerusform>Obraz %@ o %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>Rozmiar kart</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>Małe karty</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>Duże karty</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>przed chwilą</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld min temu</numerusform>
            <numerusform>%lld min temu</numerusform>
            <numerusform>%lld min temu</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld godz. temu</numerusform>
            <numerusform>%lld godz. temu</numerusform>
            <numerusform>%lld godz. temu</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>wczoraj</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld dzień temu</numerusform>
            <numerusform>%lld dni temu</numerusform>
            <numerusform>%lld dni temu</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>Wszystkie powiadomienia</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld procent</numerusform>
            <numerusform>%lld procent</numerusform>
            <numerusform>%lld procent</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>Otwiera powiadomienie w jego aplikacji</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>Zamknij listę</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>Powiadomienia z innych aplikacji</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pokaż jeszcze %lld</numerusform>
            <numerusform>Pokaż jeszcze %lld</numerusform>
            <numerusform>Pokaż jeszcze %lld</numerusform>
        </translation>
    </message>
    <message id="%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld</numerusform>
            <numerusform>%lld</numerusform>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message id="Keine Mitteilungen">
        <source></source>
        <translation>Brak powiadomień</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Otwórz w %@</numerusform>
            <numerusform>Otwórz w %@</numerusform>
            <numerusform>Otwórz w %@</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>Usuń z listy kelto — samo powiadomienie zostaje</translation>
    </message>
    <message id="%@: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %@</numerusform>
            <numerusform>%@: %@</numerusform>
            <numerusform>%@: %@</numerusform>
        </translation>
    </message>
    <message id="Mitteilung">
        <source></source>
        <translation>Powiadomienie</translation>
    </message>
    <message id="+%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>+%lld</numerusform>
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
            <numerusform>Strona %lld</numerusform>
            <numerusform>Strona %lld</numerusform>
            <numerusform>Strona %lld</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>Dodaj stronę</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>Ustawienia</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>Usuń</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: Nie usypiaj</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>Bez ograniczeń</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15 minut</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30 minut</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1 godzina</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 godziny</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 godziny</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ reset %@</numerusform>
            <numerusform>%@ · %@ reset %@</numerusform>
            <numerusform>%@ · %@ reset %@</numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld godz. %lld min</numerusform>
            <numerusform>%lld godz. %lld min</numerusform>
            <numerusform>%lld godz. %lld min</numerusform>
        </translation>
    </message>
    <message id="Neumond">
        <source></source>
        <translation>Nów</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>Kwadra</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>Pełnia</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>przybywający</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>ubywający</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>wył.</translation>
    </message>
    <message id="%lld GB" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld GB</numerusform>
            <numerusform>%lld GB</numerusform>
            <numerusform>%lld GB</numerusform>
        </translation>
    </message>
    <message id="KW %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tydz. %lld</numerusform>
            <numerusform>Tydz. %lld</numerusform>
            <numerusform>Tydz. %lld</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Tekst</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>Wpisz miejsce w Ustawienia → Strony i widżety</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>Wschód słońca</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>Zachód słońca</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>Słonecznie</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>Bezchmurnie</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>Przeważnie słonecznie</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>Przeważnie bezchmurnie</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>Częściowe zachmurzenie</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>Mgła</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>Mżawka</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>Marznąca mżawka</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>Lekki deszcz</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>Deszcz</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>Silny deszcz</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>Marznący deszcz</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>Śnieg</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>Śnieg ziarnisty</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>Przelotny deszcz</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>Przelotny śnieg</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>Burza</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>Burza z gradem</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>Pochmurno</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>Nie ustawiono miejsca</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>Wczytywanie…</translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation>San Francisco</translation>
    </message>
    <message id="New York">
        <source></source>
        <translation>Nowy Jork</translation>
    </message>
    <message id="São Paulo">
        <source></source>
        <translation>São Paulo</translation>
    </message>
    <message id="London">
        <source></source>
        <translation>Londyn</translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation>Berlin</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>Stambuł</translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation>Dubaj</translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation>Indie</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>Singapur</translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation>Szanghaj</translation>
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
            <numerusform>Otwórz zakładkę %@</numerusform>
            <numerusform>Otwórz zakładkę %@</numerusform>
            <numerusform>Otwórz zakładkę %@</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Wpisz adres w Ustawienia → Strony i widżety</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>teraz</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ – gotowe, czeka na ciebie</numerusform>
            <numerusform>%@ – gotowe, czeka na ciebie</numerusform>
            <numerusform>%@ – gotowe, czeka na ciebie</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pracujące sesje: %lld z %lld</numerusform>
            <numerusform>Pracujące sesje: %lld z %lld</numerusform>
            <numerusform>Pracujące sesje: %lld z %lld</numerusform>
        </translation>
    </message>
    <message id="%@: %lld °C" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld °C</numerusform>
            <numerusform>%@: %lld °C</numerusform>
            <numerusform>%@: %lld °C</numerusform>
        </translation>
    </message>
    <message id="Ort unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Wpisz miejsce w Ustawienia → Strony i widżety</translation>
    </message>
    <message id="%lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld°</numerusform>
            <numerusform>%lld°</numerusform>
            <numerusform>%lld°</numerusform>
        </translation>
    </message>
    <message id="heute">
        <source></source>
        <translation>dziś</translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld d</numerusform>
            <numerusform>%lld d</numerusform>
            <numerusform>%lld d</numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Usuń %@</numerusform>
            <numerusform>Usuń %@</numerusform>
            <numerusform>Usuń %@</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ w lewo</numerusform>
            <numerusform>%@ w lewo</numerusform>
            <numerusform>%@ w lewo</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ w prawo</numerusform>
            <numerusform>%@ w prawo</numerusform>
            <numerusform>%@ w prawo</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rozmiar: %@</numerusform>
            <numerusform>Rozmiar: %@</numerusform>
            <numerusform>Rozmiar: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Na stronę %lld</numerusform>
            <numerusform>Na stronę %lld</numerusform>
            <numerusform>Na stronę %lld</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>Przeciągnij, aby zmienić rozmiar</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zmień rozmiar: %@</numerusform>
            <numerusform>Zmień rozmiar: %@</numerusform>
            <numerusform>Zmień rozmiar: %@</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Wstaw tu widżet (%@)</numerusform>
            <numerusform>Wstaw tu widżet (%@)</numerusform>
            <numerusform>Wstaw tu widżet (%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Puste miejsce, kolumna %lld, wiersz %lld</numerusform>
            <numerusform>Puste miejsce, kolumna %lld, wiersz %lld</numerusform>
            <numerusform>Puste miejsce, kolumna %lld, wiersz %lld</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>Wybierz widżety</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>Ta strona jest pusta</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>Gotowe</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>Edytuj widżety…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przeciągnij, aby podzielić szerokość między %@ i %@</numerusform>
            <numerusform>Przeciągnij, aby podzielić szerokość między %@ i %@</numerusform>
            <numerusform>Przeciągnij, aby podzielić szerokość między %@ i %@</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Granica między %@ i %@</numerusform>
            <numerusform>Granica między %@ i %@</numerusform>
            <numerusform>Granica między %@ i %@</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>Wybierz rozmiar</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>Tylko ten rozmiar</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rozmiar %@</numerusform>
            <numerusform>Rozmiar %@</numerusform>
            <numerusform>Rozmiar %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — jak jest teraz</numerusform>
            <numerusform>%@ — jak jest teraz</numerusform>
            <numerusform>%@ — jak jest teraz</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ jako %2$@</numerusform>
            <numerusform>%1$@ jako %2$@</numerusform>
            <numerusform>%1$@ jako %2$@</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: brak miejsca w wierszu</numerusform>
            <numerusform>%@: brak miejsca w wierszu</numerusform>
            <numerusform>%@: brak miejsca w wierszu</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>Pokazuje, co jest aktywne — minutnik, pracujących agentów, muzykę. Gdy nic nie działa — to, co tu wybrano.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>Automatycznie</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>Dodaj do strony</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: brak miejsca — najpierw usuń lub zmniejsz widżet</numerusform>
            <numerusform>%@: brak miejsca — najpierw usuń lub zmniejsz widżet</numerusform>
            <numerusform>%@: brak miejsca — najpierw usuń lub zmniejsz widżet</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>Brak miejsca na tej stronie</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>Wszystkie widżety są już rozmieszczone</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>Odrzuć</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>Zastosuj</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>Zachowaj stronę</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>Usuń stronę</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>Nowa strona</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>Brak wolnych stron</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>Już jest sam</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>Puść, aby otworzyć nową stronę z tym widżetem</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>Tu nie można dodać nowej strony</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ Domyślny</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>Edytuj</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Usuń komplikację %@</numerusform>
            <numerusform>Usuń komplikację %@</numerusform>
            <numerusform>Usuń komplikację %@</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>Przeciągnij lub kliknij: mały</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>Przeciągnij lub kliknij: duży, cały bok</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zmniejsz %@</numerusform>
            <numerusform>Zmniejsz %@</numerusform>
            <numerusform>Zmniejsz %@</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Powiększ %@</numerusform>
            <numerusform>Powiększ %@</numerusform>
            <numerusform>Powiększ %@</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>Jednak zachowaj stronę</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>Usuń stronę — potwierdź ✓</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zachowaj stronę %lld</numerusform>
            <numerusform>Zachowaj stronę %lld</numerusform>
            <numerusform>Zachowaj stronę %lld</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Usuń stronę %lld</numerusform>
            <numerusform>Usuń stronę %lld</numerusform>
            <numerusform>Usuń stronę %lld</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code nie jest zalogowany — kliknij „zaloguj” na karcie Agenci.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>Brak odpowiedzi po 10 minutach</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code zakończył działanie (%d)</numerusform>
            <numerusform>Claude Code zakończył działanie (%d)</numerusform>
            <numerusform>Claude Code zakończył działanie (%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex nie jest zalogowany — kliknij „zaloguj” na karcie Agenci.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>Code</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>Najpierw wybierz istniejący folder projektu dla Code.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>Nie znaleziono Codex CLI</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Nie znaleziono Claude Code</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>Tej sesji nie można wznowić.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>Pierwotny folder projektu nie jest już dostępny.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zainstaluj wiersz poleceń %@, aby odpowiadać tutaj.</numerusform>
            <numerusform>Zainstaluj wiersz poleceń %@, aby odpowiadać tutaj.</numerusform>
            <numerusform>Zainstaluj wiersz poleceń %@, aby odpowiadać tutaj.</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>W tym projekcie kelto już generuje odpowiedź.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>Ta sesja była przed chwilą zapisywana gdzie indziej. Odpowiadanie będzie znów możliwe po krótkiej przerwie.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>Logowanie zmienione lub niegotowe — sprawdź dostawcę.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>Czat został w międzyczasie zmieniony gdzie indziej. Otwórz go ponownie.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>Brak odpowiedzi po 15 minutach</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>Nieprawidłowa sesja lub folder projektu</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>Nieprawidłowa odpowiedź sesji</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex zakończył działanie (%d)</numerusform>
            <numerusform>Codex zakończył działanie (%d)</numerusform>
            <numerusform>Codex zakończył działanie (%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Domyślny</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>Maksymalny</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>Minimalny</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Folder, w którym ma pracować %@</numerusform>
            <numerusform>Folder, w którym ma pracować %@</numerusform>
            <numerusform>Folder, w którym ma pracować %@</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>Wybierz</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dla %@ nie opisano czatu</numerusform>
            <numerusform>Dla %@ nie opisano czatu</numerusform>
            <numerusform>Dla %@ nie opisano czatu</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>Nie można utworzyć pliku odpowiedzi dla Codex.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Odpowiedź %lld</numerusform>
            <numerusform>Odpowiedź %lld</numerusform>
            <numerusform>Odpowiedź %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nieosiągalny: %@</numerusform>
            <numerusform>Nieosiągalny: %@</numerusform>
            <numerusform>Nieosiągalny: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>Odpowiedź jest za duża.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>przekroczono limit czasu</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nieprawidłowy adres: %@</numerusform>
            <numerusform>Nieprawidłowy adres: %@</numerusform>
            <numerusform>Nieprawidłowy adres: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Token jest wysyłany tylko przez https lub do tego komputera: %@</numerusform>
            <numerusform>Token jest wysyłany tylko przez https lub do tego komputera: %@</numerusform>
            <numerusform>Token jest wysyłany tylko przez https lub do tego komputera: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Brak odpowiedzi (%d)</numerusform>
            <numerusform>Brak odpowiedzi (%d)</numerusform>
            <numerusform>Brak odpowiedzi (%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>Nie opisano polecenia</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nie znaleziono %@</numerusform>
            <numerusform>Nie znaleziono %@</numerusform>
            <numerusform>Nie znaleziono %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>Skonfiguruj dostawców</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>Brak połączonego agenta</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Połącz swoje konto Claude lub Codex</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · przewijaj, aby przełączać między limitami 5 h i tygodnia</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · kliknij</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · ostatni odczyt</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>Kopiuj</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>Kopiuj kod</translation>
    </message>
    <message id="%@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@</numerusform>
            <numerusform>%@ · %@</numerusform>
            <numerusform>%@ · %@</numerusform>
        </translation>
    </message>
    <message id="Spotify antwortet nicht">
        <source></source>
        <translation>Spotify nie odpowiada</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>Najpierw otwórz Spotify, potem spróbuj ponownie.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Sterowanie Spotify dozwolone.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>Poprzedni</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>Następny</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>Losowo: wł.</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>Losowo: wył.</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>Odtwórz</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Otwórz Spotify</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify nie działa</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify nic nie odtwarza</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>Brak dostępu</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>Nic nie gra</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>Zacznij nowy czat</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>Nowy czat</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Domyślny · %@</numerusform>
            <numerusform>Domyślny · %@</numerusform>
            <numerusform>Domyślny · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>Wysiłek</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>Inny folder…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>Czat — tylko rozmowa, bez narzędzi</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>Code — pracuje w folderze projektu, może zmieniać pliki</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Narzędzie: %@</numerusform>
            <numerusform>Narzędzie: %@</numerusform>
            <numerusform>Narzędzie: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>Kontynuuj w projekcie…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>Wyślij odpowiedź</translation>
    </message>
    <message id="%@ · %@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ · %@</numerusform>
            <numerusform>%@ · %@ · %@</numerusform>
            <numerusform>%@ · %@ · %@</numerusform>
        </translation>
    </message>
    <message id="%@, %@%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@%@</numerusform>
            <numerusform>%@, %@%@</numerusform>
            <numerusform>%@, %@%@</numerusform>
        </translation>
    </message>
    <message id=", läuft gerade">
        <source></source>
        <translation>, trwa</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>Wszystkie sesje</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · z terminala</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · źródło: %@</numerusform>
            <numerusform> · źródło: %@</numerusform>
            <numerusform> · źródło: %@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>Aplikacja Codex</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>Aplikacja Claude</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ pracuje…</numerusform>
            <numerusform>%@ pracuje…</numerusform>
            <numerusform>%@ pracuje…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>Przełącz na tę sesję</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@ w %@, </numerusform>
            <numerusform>%@, %@ w %@, </numerusform>
            <numerusform>%@, %@ w %@, </numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation>pracuje</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>czeka</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>Brak sesji</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld pracuje</numerusform>
            <numerusform>%lld pracują</numerusform>
            <numerusform>%lld pracuje</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>wszystkie czekają</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sesje: %lld, </numerusform>
            <numerusform>Sesje: %lld, </numerusform>
            <numerusform>Sesje: %lld, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>Sesja</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ w %@ · </numerusform>
            <numerusform>%@ w %@ · </numerusform>
            <numerusform>%@ w %@ · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>Otwórz w czacie</translation>
    </message>
    <message id="%@, %@, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@, %@</numerusform>
            <numerusform>%@, %@, %@</numerusform>
            <numerusform>%@, %@, %@</numerusform>
        </translation>
    </message>
    <message id="· %@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>· %@ · %@</numerusform>
            <numerusform>· %@ · %@</numerusform>
            <numerusform>· %@ · %@</numerusform>
        </translation>
    </message>
    <message id="Starte Claude Code oder Codex im Terminal">
        <source></source>
        <translation>Uruchom Claude Code lub Codex w terminalu</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>Bieżący czat</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>Wszystkie</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>Wszystkie projekty</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>Odśwież czaty</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>Brak folderu projektu lub czat nadal pracuje. Najpierw sprawdź.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>Wczytywanie czatów…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>Brak lokalnych czatów</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code i Codex · Nowe czaty możesz zaczynać od razu tutaj.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>Wszystkie czaty</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>Pracuj w projekcie</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>Code może zmieniać pliki w wybranym projekcie.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>Bez projektu · tylko rozmowa</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>Inny folder projektu…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>Folder projektu</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Na żywo · %d</numerusform>
            <numerusform>Na żywo · %d</numerusform>
            <numerusform>Na żywo · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>Pokaż ostatnie czaty</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>Pokaż aktywne sesje</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>Czat działa na twoim koncie</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ pisze…</numerusform>
            <numerusform>%@ pisze…</numerusform>
            <numerusform>%@ pisze…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Wiadomość do %@…</numerusform>
            <numerusform>Wiadomość do %@…</numerusform>
            <numerusform>Wiadomość do %@…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nowy czat z %@</numerusform>
            <numerusform>Nowy czat z %@</numerusform>
            <numerusform>Nowy czat z %@</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>Model, wysiłek i tryb ustawisz powyżej.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>Zacznij pisać poniżej — Enter wysyła.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>Wyślij wiadomość</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>Niepołączony</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>Nie znaleziono akcesorium z publiczną usługą baterii</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>Szukanie akcesoriów z usługą baterii…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>Łączenie akcesorium…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth niedostępny</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>Akcesorium odłączone. Ostatni poziom pozostaje widoczny z czasem odczytu.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>Odebrano poziom baterii</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>Usługa połączenia z telefonem jest nieosiągalna</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>Rozłączono. Sparuj ponownie, aby zaktualizować.</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Połączono z %@</numerusform>
            <numerusform>Połączono z %@</numerusform>
            <numerusform>Połączono z %@</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… skrócono: wiadomość była za długa, aby zachować ją w całości.</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>Dwa duże obok siebie</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>Trzy obok siebie, dwa wiersze</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ zn.</numerusform>
            <numerusform>%@ zn.</numerusform>
            <numerusform>%@ zn.</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld wiersz</numerusform>
            <numerusform>%lld wiersze</numerusform>
            <numerusform>%lld wierszy</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>z %@</numerusform>
            <numerusform>z %@</numerusform>
            <numerusform>z %@</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>przypięte</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>Kolor</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>Obraz</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>Wyciszone</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>Jasność</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>Jasny</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>Ciemny</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>Pozostaw puste</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>Każdy agent jako pasek w swoim kolorze</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>Każdy agent jako pierścień</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>Limit głównego agenta</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>Główny agent jako pierścień</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>Kiedy resetuje się najbliższy limit</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>Pracujące sesje, zielone po zakończeniu</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>Kropka w trakcie rozmowy</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>Godziny i minuty</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>Dzień tygodnia i dzień</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>Tydzień roku ISO</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>Godzina gdzie indziej</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>Dni do wybranej daty</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>Minutnik skupienia, gdy działa</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>Ile minęło z dnia</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>Ile minęło z roku</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>Następny wschód lub zachód słońca</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>Dzisiejsza faza księżyca</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>Minuty do wydarzenia</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>Otwarte przypomnienia</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>Jedna strona WWW, jedno kliknięcie</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>Okładka, gdy gra muzyka</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>Słowo, emoji</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>Naładowanie, czerwone poniżej 20%</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>Obciążenie procesora</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>Zajęta pamięć</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>Wolne miejsce</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>Pobieranie na sekundę</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>Głośność wyjścia</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>Od ostatniego uruchomienia</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE, EN…</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>Świeci, gdy włączony</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>Zielone/pomarańczowe, gdy w użyciu</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>Liczba plików na półce</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>Liczba skopiowanych elementów</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>Filiżanka w pierścieniu, dopóki komputer nie zasypia</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>Czas</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>Dzień i świat</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>Komputer</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@” nie jest znanym polem</numerusform>
            <numerusform>%@: „%@” nie jest znanym polem</numerusform>
            <numerusform>%@: „%@” nie jest znanym polem</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: nie znaleziono polecenia „%@”</numerusform>
            <numerusform>%@: nie znaleziono polecenia „%@”</numerusform>
            <numerusform>%@: nie znaleziono polecenia „%@”</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>Serwer nie odpowiada przez HTTP.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Adres przekierowuje do %@ — czat nie podąża za przekierowaniami.</numerusform>
            <numerusform>Adres przekierowuje do %@ — czat nie podąża za przekierowaniami.</numerusform>
            <numerusform>Adres przekierowuje do %@ — czat nie podąża za przekierowaniami.</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Serwer odpowiada (HTTP %lld).</numerusform>
            <numerusform>Serwer odpowiada (HTTP %lld).</numerusform>
            <numerusform>Serwer odpowiada (HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Serwer nie odpowiada — przerwano po %lld s.</numerusform>
            <numerusform>Serwer nie odpowiada — przerwano po %lld s.</numerusform>
            <numerusform>Serwer nie odpowiada — przerwano po %lld s.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Odpowiedź serwera jest większa niż %lld KB — przerwano.</numerusform>
            <numerusform>Odpowiedź serwera jest większa niż %lld KB — przerwano.</numerusform>
            <numerusform>Odpowiedź serwera jest większa niż %lld KB — przerwano.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Serwer jest nieosiągalny: %@</numerusform>
            <numerusform>Serwer jest nieosiągalny: %@</numerusform>
            <numerusform>Serwer jest nieosiągalny: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>Brak pliku użycia.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>Plik użycia (jeszcze) nie istnieje — kelto odczyta go, gdy się pojawi.</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>Polecenie użycia</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>Polecenie czatu</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>Polecenie wznowienia</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>Brak nazwy.</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>Ani użycie, ani czat — dostawca nie mógłby nic robić w kelto.</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Brak: %@.</numerusform>
            <numerusform>Brak: %@.</numerusform>
            <numerusform>Brak: %@.</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ uruchamia %@</numerusform>
            <numerusform>%@ uruchamia %@</numerusform>
            <numerusform>%@ uruchamia %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@” nie jest programem wykonywalnym na tym komputerze.</numerusform>
            <numerusform>„%@” nie jest programem wykonywalnym na tym komputerze.</numerusform>
            <numerusform>„%@” nie jest programem wykonywalnym na tym komputerze.</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ potrzebuje {message} dla twojej wiadomości.</numerusform>
            <numerusform>%@ potrzebuje {message} dla twojej wiadomości.</numerusform>
            <numerusform>%@ potrzebuje {message} dla twojej wiadomości.</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>Adres nie jest prawidłowym URL-em.</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>Tylko https — bez szyfrowania (http) tylko do tego komputera.</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Czat trafia do %@</numerusform>
            <numerusform>Czat trafia do %@</numerusform>
            <numerusform>Czat trafia do %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>Nie udało się odczytać użycia (brak JSON).</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>Użycie nie ma „windows” — notch nie pokaże wtedy paska.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Odczytano użycie: %lld okno</numerusform>
            <numerusform>Odczytano użycie: %lld okna</numerusform>
            <numerusform>Odczytano użycie: %lld okien</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>Z pliku</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>Z polecenia</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>Brak</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>Polecenie</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>Bez czatu</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>Brak skonfigurowanych dostawców</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ jeszcze czegoś potrzebuje</numerusform>
            <numerusform>%@ jeszcze czegoś potrzebuje</numerusform>
            <numerusform>%@ jeszcze czegoś potrzebuje</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>Dostawcy AI, z którymi pracuje kelto — wbudowani lub dodani przez ciebie, z tym, co każdy potrafi.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>Jak uruchamia się kelto i gdzie znajdziesz ustawienia.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>Język kelto. Domyślnie aplikacja jest po angielsku.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>Jak wygląda otwarty notch — czarny, Liquid Glass lub przydymione szkło.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>Gdzie znajduje się notch i jak reaguje na wskaźnik.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>Co jest po lewej i prawej stronie notcha, gdy jest zamknięty i otwarty.</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>Jakie strony ma otwarty notch i czego potrzebują widżety na nich.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>Dymek, który wyskakuje z notcha przy powiadomieniu.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Skróty klawiszowe, %@+cyfry i przesuwanie.</numerusform>
            <numerusform>Skróty klawiszowe, %@+cyfry i przesuwanie.</numerusform>
            <numerusform>Skróty klawiszowe, %@+cyfry i przesuwanie.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>Jakie limity pokazuje notch, skąd pochodzą i jak często są odczytywane.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>Z którym agentem rozmawia czat w notchu.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>Pliki, które przeciągasz na notch, na później.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>To, co kopiujesz, jako lista w notchu — tekst i obrazy.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>Poziom baterii telefonu i obsługiwanych akcesoriów.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>Czego kelto potrzebuje od pulpitu, gdzie trzyma dzienniki, i zaczynanie od nowa.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>Wersja i informacje.</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>Notch</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>Zawartość</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>Jako JPEG</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>Jako PNG</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>Jako HEIC</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>Zmniejsz</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>Usuń lokalizację</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>Usuń tło</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>Rozpoznaj tekst</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>W jeden PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>Kompresuj</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>Konwertowanie…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>Zmniejszanie…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>Usuwanie lokalizacji…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>Wycinanie…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>Odczytywanie tekstu…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>Tworzenie PDF…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>Kompresowanie…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nie można zapisać %@</numerusform>
            <numerusform>Nie można zapisać %@</numerusform>
            <numerusform>Nie można zapisać %@</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>już mniejszy niż %@ px</numerusform>
            <numerusform>już mniejszy niż %@ px</numerusform>
            <numerusform>już mniejszy niż %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>to nie obraz</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>nie znaleziono obiektu</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>nie znaleziono tekstu</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>nieczytelny</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>ani obraz, ani PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>żaden plik nie jest czytelny</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>Anulowano</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Skopiowano tekst (%lld wiersz)</numerusform>
            <numerusform>Skopiowano tekst (%lld wiersze)</numerusform>
            <numerusform>Skopiowano tekst (%lld wierszy)</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 nowy plik</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld nowy plik</numerusform>
            <numerusform>%lld nowe pliki</numerusform>
            <numerusform>%lld nowych plików</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld pominięty%@</numerusform>
            <numerusform>%lld pominięte%@</numerusform>
            <numerusform>%lld pominiętych%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>Nic do zrobienia</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>bez lokalizacji</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Format</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>Plik nie jest już dostępny lub kelto nie ma do niego dostępu.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>Nie wszystkie pliki udało się odłożyć na półkę. Sprawdź, czy są nadal dostępne i czy kelto ma do nich dostęp.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Odłożono — „%@” nie czeka, trwa już inna czynność</numerusform>
            <numerusform>Odłożono — „%@” nie czeka, trwa już inna czynność</numerusform>
            <numerusform>Odłożono — „%@” nie czeka, trwa już inna czynność</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld strona</numerusform>
            <numerusform>%lld strony</numerusform>
            <numerusform>%lld stron</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Półka (%lld plik)</numerusform>
            <numerusform>Półka (%lld pliki)</numerusform>
            <numerusform>Półka (%lld plików)</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>Witaj w kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>Obsługa notcha</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>Których dostawców używasz?</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>Zaloguj</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Bezpiecznie połącz Claude</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>Sprawdź połączenie</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>Twoje widżety, twoje uprawnienia</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>Brak narzędzi do obrazów</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>Kliknij ponownie, aby usunąć wszystkie elementy, także przypięte</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>Usuń wszystkie elementy</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>Na pewno usunąć wszystkie elementy</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>Wyczyść listę</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>Na pewno?</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>Pokaż w dużym rozmiarze</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>Czytaj całość</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>Odepnij</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>Przypnij — zostaje na górze i nigdy nie jest usuwane</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>Usuń z listy</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>Kopiuje element</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>Przypnij</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>Otwórz</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>Obraz za duży</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>Szukaj tekstu lub aplikacji</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>Przeszukaj skopiowane</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nic nie znaleziono dla „%@”</numerusform>
            <numerusform>Nic nie znaleziono dla „%@”</numerusform>
            <numerusform>Nic nie znaleziono dla „%@”</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>Historia schowka jest wyłączona</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>Nic jeszcze nie skopiowano</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>Ustawienia → Schowek</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>Aby gesty docierały do otwartego notcha.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>Ułatwienia dostępu</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto używa magistrali ułatwień dostępu (AT-SPI) do niezawodnego przesuwania w bok, niektórych skrótów klawiszowych i sterowania systemem. Potrzebują jej też użycie Grok i opcjonalny widżet powiadomień.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>Bez tego nadal możesz używać kelto i klikać strony. Gesty i wymienione funkcje mogą być ograniczone.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>Włącz tylko, jeśli chcesz tych funkcji. Możesz to później wyłączyć w ustawieniach pulpitu.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>To środowisko pulpitu nie udostępnia magistrali ułatwień dostępu (AT-SPI).</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>Dozwolone</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>Jeszcze niedozwolone</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>Pokaż w ustawieniach systemu…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>Otwórz ustawienia ułatwień dostępu…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>Włącz tam ułatwienia dostępu i wróć do tego okna.</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>Włącz ułatwienia dostępu</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>Włącza magistralę ułatwień dostępu (AT-SPI) tej sesji.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>Skonfiguruj</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>Nic do sprawdzenia.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>Wybierz, co masz — nie musisz łączyć wszystkiego, a więcej dodasz później.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>Więcej dostawców — wkrótce lub tylko w przeglądarce</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>Nie wybrano Claude. Wybrani dostawcy nie potrzebują dostępu do logowania Claude.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>Lokalne czaty i projekty</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>W przypadku Codex i Claude Code kelto odczytuje lokalny stan logowania, dane o użyciu i sesje tych narzędzi. Gdy kontynuujesz czat, twoja wiadomość trafia przez wybrane narzędzie do jego dostawcy.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto odczytuje tylko foldery projektów, które w nim otwierasz; nie ma ogólnego dostępu do twoich plików do skonfigurowania.</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · Logowanie</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Aby pobrać 5-godzinne i tygodniowe limity Claude, kelto odczytuje logowanie Claude Code: element „Claude Code-credentials” w twojej bazie kluczy (Secret Service) lub plik danych logowania samego Claude Code. Logowanie służy do zapytania do Anthropic; kelto nie przechowuje jego kopii.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto odczytuje logowanie tak samo jak Claude Code. Zgodę wyrażasz tu raz i pozostaje ona ważna. Bez niej dokładne limity Claude pozostaną niedostępne.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Zezwól na dostęp do logowania Claude</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>Odczytywanie logowania…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>Najedź wskaźnikiem na kartę u góry ekranu, aby otworzyć kelto.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>Tę konfigurację znajdziesz zawsze w Ustawienia → Dostawcy → „Pokaż konfigurację”.</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>Brakujące uprawnienia możesz nadać później w Ustawienia → Uprawnienia. Twoje wybory zostaną zachowane po aktualizacji kelto.</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Usługa kalendarza nie odpowiada (Evolution Data Server). Mimo to możesz kontynuować.</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Gdy zadanie Claude Code lub Codex się zakończy, nie powiedzie lub zostanie przerwane, pulpit może cię o tym powiadomić — nawet gdy notch jest zamknięty. Kliknięcie otwiera je w notchu.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>Powiadamiaj o ukończonych zadaniach</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>Zezwól na powiadomienia…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>Powiadomienia pulpitu dozwolone</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Usługa powiadomień nie odpowiada (org.freedesktop.Notifications). Mimo to możesz kontynuować.</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Krok %lld z %lld</numerusform>
            <numerusform>Krok %lld z %lld</numerusform>
            <numerusform>Krok %lld z %lld</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>Pomiń</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>Zainstaluj…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>Zezwól…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>Zaloguj w terminalu…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>Otwórz stronę logowania</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>Oczekiwanie na logowanie w terminalu…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>Nie wybrano dostawcy — możesz używać kelto i tak, a dostawcę dodać później w Ustawienia → Dostawcy.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>Logowanie uruchamia w terminalu własne logowanie narzędzia, które otwiera stronę dostawcy w przeglądarce. Potem kelto odczytuje, na jakie konto narzędzie jest zalogowane.</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto pokazuje twoich dostawców AI w notchu.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>Ile limitu zostało</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>Czat oraz twoje sesje Claude Code i Codex — kontynuuj je, gdzie dostawca na to pozwala</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>Powiadomienie, gdy zadanie jest gotowe</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>To ty decydujesz o każdym dostępie</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>Najpierw wyjaśniamy cel. Wszystko przyznajesz sam, na swoim pulpicie. Każdy krok możesz pominąć.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>Twoje logowanie AI zostaje u dostawcy. W przypadku Claude baza kluczy może poprosić o swoje hasło; wpisujesz je tylko w jej własnym oknie.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>Żadne czaty nie są odczytywane z przeglądarek ani aplikacji webowych. To, czego dostawca oficjalnie nie oferuje, kelto pokazuje jako „niedostępne”.</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>Subskrypcja nie obejmuje automatycznie korzystania z API. Gdy potrzebny jest klucz API, kelto mówi o tym wcześniej.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>Niedostępne w tym systemie.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>Są potrzebne tylko dla widżetów, do których należą. Nie musisz ich teraz konfigurować.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>Pokazuje twoje wydarzenia dziś i jutro, odczytywane z kalendarzy pulpitu (Evolution Data Server). Widżet kalendarza odczytuje wydarzenia i nie tworzy żadnych.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>Poproś o dostęp do kalendarza…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>Otwórz ustawienia kalendarza…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>Pokazuje otwarte zadania, odhacza je po kliknięciu i może dodawać nowe. W tym celu kelto odczytuje i zapisuje twoje listy zadań.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>Poproś o dostęp do list zadań…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>Otwórz ustawienia list zadań…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · Sterowanie</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>Odczytuje odtwarzany utwór i steruje odtwarzaniem na tym komputerze. Najpierw otwórz Spotify. Połączenie korzysta z interfejsu odtwarzacza multimediów Spotify; nie otwiera dostępu do żadnej innej aplikacji.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Połącz Spotify…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>Schowek i półka</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>Schowek zapisuje kopiowane treści tylko wtedy, gdy włączysz historię. Elementy pozostają na tym komputerze; w ustawieniach możesz wykluczyć aplikacje.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>Włącz historię schowka</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>Półka przyjmuje pliki, które do niej przeciągniesz lub wybierzesz.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>kelto pokazuje baterię tego komputera bez żadnych uprawnień. Akcesoria są odczytywane przez Bluetooth; telefon wymaga potwierdzonego parowania (KDE Connect); sama bliskość nie wystarczy.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Bluetooth i sieć lokalna są używane dopiero po skonfigurowaniu urządzeń. Nie każde akcesorium podaje stan baterii.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>Ten opcjonalny widżet pokazuje powiadomienia wysyłane przez inne aplikacje. Nazwy aplikacji i podglądy pozostają na tym komputerze przez bieżącą sesję. Włącz go później w Ustawienia → Powiadomienia; tam możesz ukryć podglądy.</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>Otwarty notch</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>kelto sam rysuje style szklane; kolory za nimi nie prześwitują, szkło ma tylko wybrany kolor. Zamknięty notch jest czarny w każdym stylu.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>Kolor szkła</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>Kolor tła</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>Tło dotyczy tego podglądu Rezir.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>Karta</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>„Jak w systemie” stosuje ustawienie pulpitu dotyczące ograniczania animacji.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>Cień pod kartą</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>Odróżnia otwartą kartę od okna za nią.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>Animacje</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>„Zawsze ograniczone” zastępuje sprężyste animacje krótkimi przenikaniami.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>Wygląd ustawień</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>„Jak w systemie” stosuje jasny lub ciemny styl pulpitu.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>To okno</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>Notch zawsze rysuje zawartość jasną na ciemnym.</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>Czaty i sesje pokazują lokalne historie Claude Code i Codex. Możesz je kontynuować od razu lub zacząć od nowa w projekcie. Code może zmieniać pliki projektu; dodatkowe uprawnienia nadal sprawdza dostawca. Czaty z przeglądarki nie są częścią tych lokalnych historii.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>Dostawcy…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>Brak dostawcy z czatem</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>Skonfiguruj jednego, a będziesz z nim pisać w notchu.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>Czatuj z</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>Własni dostawcy z czatem pojawiają się tu automatycznie.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>Zapamiętaj otwarty czat</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>Po powrocie ten sam czat pozostaje otwarty. W przeciwnym razie znów widzisz ostatnie czaty i projekty. Szkice są zachowywane.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. Także w notchu, obok wyszukiwania.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>Wyłączone, dopóki tego nie włączysz. To, co menedżery haseł oznaczają jako ukryte, nigdy nie trafia na listę. Hasło, które sam wpiszesz i skopiujesz, nie ma takiego oznaczenia — dlatego przełącznik jest domyślnie wyłączony.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>Zapamiętuj skopiowane</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>Tekst każdego rodzaju — linki, fragmenty, numery — i skopiowane obrazy, także zrzuty ekranu.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>Dostęp do skopiowanej zawartości</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>Otwarty — pulpit o to nie pyta</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>Wyczyść</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>Zapamiętane</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>Lista</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>Najnowsze na początku, przypięte na samej górze — nie liczą się do limitu i nigdy nie są usuwane automatycznie. W notchu: pisanie wyszukuje, ↑ ↓ wybiera, ⏎ kopiuje, spacja rozwija kartę. Przechowywane tylko na tym komputerze, w „~/.local/share/kelto”.</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld element</numerusform>
            <numerusform>%lld elementy</numerusform>
            <numerusform>%lld elementów</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>Najwyżej</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>Aż lista się zapełni</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 dzień</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 dni</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 dni</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>Przechowuj</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>Karty</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>Nigdy nie zapamiętuj z</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>To, co kopiujesz w tych aplikacjach, nie jest nawet odczytywane. Menedżery haseł są tu od początku.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto rozpoznaje aplikację po procesie aktywnego okna. Okien aplikacji Waylanda i aplikacji z Flatpaka nie da się tak przypisać – tego, co się w nich kopiuje, ta lista nie zatrzyma.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>Dodaj aplikację…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>Jeszcze nic</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>Wyczyścić listę?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>Wszystkie zapamiętane elementy i obrazy zostaną usunięte, także przypięte.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, postać kelto</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>z Rixem</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Wersja %@ (%@)</numerusform>
            <numerusform>Wersja %@ (%@)</numerusform>
            <numerusform>Wersja %@ (%@)</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>Notch jako wskaźnik dla twoich agentów AI — ile zostało Claude, Codex i Grok, do tego półka, schowek, Spotify i czat.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Szczegóły</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Wersja</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>Kompilacja</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto nie ma ikony w doku ani okna — notch jest aplikacją.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>Nie udało się utworzyć wpisu autostartu.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>Nie udało się usunąć wpisu autostartu.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>Dostęp do ustawień</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>Jeden z tych dwóch sposobów jest zawsze włączony. Ponowne otwarcie kelto (z menu aplikacji) też otwiera to okno.</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>Ikona w obszarze stanu</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>Kliknięcie otwiera ustawienia.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>Zębatka w otwartym notchu</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>Na prawym końcu paska pod kartą.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>Zakończ</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>Notch znika do ponownego uruchomienia kelto.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>Wybór dotyczy tylko kelto. Językiem domyślnym jest angielski.</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>Język aplikacji</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>Nie udało się ponownie uruchomić kelto. Zakończ aplikację i otwórz ją ponownie.</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>Uruchom ponownie kelto, aby wszędzie użyć wybranego języka.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>Uruchom ponownie kelto</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>Usuń skrót</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ jest już zajęty przez inny program. Poprzedni skrót pozostaje.</numerusform>
            <numerusform>%@ jest już zajęty przez inny program. Poprzedni skrót pozostaje.</numerusform>
            <numerusform>%@ jest już zajęty przez inny program. Poprzedni skrót pozostaje.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ nie istnieje na tej klawiaturze. Poprzedni skrót pozostaje.</numerusform>
            <numerusform>%@ nie istnieje na tej klawiaturze. Poprzedni skrót pozostaje.</numerusform>
            <numerusform>%@ nie istnieje na tej klawiaturze. Poprzedni skrót pozostaje.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>Ta sesja nie przydziela skrótów ogólnosystemowych. Poprzedni skrót pozostaje.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>Naciśnij klawisze…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>Nagraj</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>Otwarta w ten sposób karta pozostaje otwarta, dopóki nie naciśniesz ponownie skrótu, klawisza Escape lub nie klikniesz gdzie indziej.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>Otwórz i zamknij notch</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>W każdej aplikacji, bez uprawnień.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>W otwartym notchu</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ pokazuje numery, %@ … %@ przechodzi do strony</numerusform>
            <numerusform>%@ pokazuje numery, %@ … %@ przechodzi do strony</numerusform>
            <numerusform>%@ pokazuje numery, %@ … %@ przechodzi do strony</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Gdy trzymasz %@, notch przejmuje klawiaturę, nie odsuwając aplikacji na pierwszym planie. Wymaga magistrali ułatwień dostępu.</numerusform>
            <numerusform>Gdy trzymasz %@, notch przejmuje klawiaturę, nie odsuwając aplikacji na pierwszym planie. Wymaga magistrali ułatwień dostępu.</numerusform>
            <numerusform>Gdy trzymasz %@, notch przejmuje klawiaturę, nie odsuwając aplikacji na pierwszym planie. Wymaga magistrali ułatwień dostępu.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>Touchpad i mysz</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>Przesuwanie w bok zmienia strony</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>Dwa palce w lewo lub w prawo nad otwartą kartą.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>Czułość</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>Jak daleko trzeba wciągnąć następną stronę: Niska — jedna trzecia, Średnia — jedna czwarta, Wysoka — jedna siódma. Mocne machnięcie zawsze wystarczy.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>Góra i dół przełącza 5 godzin i tydzień</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>Na stronie z widżetem agentów, dla wszystkich agentów naraz.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>Jeszcze nie zapytano</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>Usługa powiadomień nieosiągalna</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>Magistrala sesji nie pozwala kelto nasłuchiwać</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>Brak magistrali sesji do nasłuchiwania</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>Nie można obserwować powiadomień</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>Nasłuchuje nowych banerów</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>Dymek</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>Rozmiar</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>Duży jest półtora raza większy od Średniego, Mały o jedną trzecią mniejszy. Tekst i symbol rosną razem z nim.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>Zadania</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code i Codex: ukończone, błąd lub anulowane — jako powiadomienie pulpitu, każde tylko raz.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>Powiadomienia pulpitu</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>Zezwól…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>Inne aplikacje</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>W tym celu kelto nasłuchuje na magistrali sesji powiadomień, które programy wysyłają do usługi powiadomień. Baner pulpitu pojawia się jak zawsze. Nic nie jest zapisywane ani rejestrowane; lista istnieje tylko w pamięci.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>Pokazuj powiadomienia innych aplikacji</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>Banery z wiadomości, poczty, kalendarza… pojawiają się wtedy jako dymek pod notchem zamiast w prawym górnym rogu. Kliknięcie otwiera powiadomienie w jego aplikacji, ikona stosu pokazuje ostatnie.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Stan</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>Ukryj tekst podglądu</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto pokazuje wtedy tylko, z jakiej aplikacji przyszło powiadomienie.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Wyczyść</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>Widziane</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld w tej sesji</numerusform>
            <numerusform>%lld w tej sesji</numerusform>
            <numerusform>%lld w tej sesji</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>pusta</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przesuń stronę %lld w lewo</numerusform>
            <numerusform>Przesuń stronę %lld w lewo</numerusform>
            <numerusform>Przesuń stronę %lld w lewo</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>W lewo</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przesuń stronę %lld w prawo</numerusform>
            <numerusform>Przesuń stronę %lld w prawo</numerusform>
            <numerusform>Przesuń stronę %lld w prawo</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>W prawo</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Usuń stronę %lld</numerusform>
            <numerusform>Usuń stronę %lld</numerusform>
            <numerusform>Usuń stronę %lld</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>Strony</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Kolejność z góry na dół odpowiada w notchu kolejności od lewej do prawej; numer to cyfra dla %@. Które widżety leżą na stronie, zmieniasz w samym notchu: poleceniem „Edytuj widżety…” w menu kontekstowym strony, przyciskiem „Wybierz widżety” na pustej stronie albo akcją „Edytuj stronę” jej karty dla czytników ekranu. Jedna strona zawsze zostaje.</numerusform>
            <numerusform>Kolejność z góry na dół odpowiada w notchu kolejności od lewej do prawej; numer to cyfra dla %@. Które widżety leżą na stronie, zmieniasz w samym notchu: poleceniem „Edytuj widżety…” w menu kontekstowym strony, przyciskiem „Wybierz widżety” na pustej stronie albo akcją „Edytuj stronę” jej karty dla czytników ekranu. Jedna strona zawsze zostaje.</numerusform>
            <numerusform>Kolejność z góry na dół odpowiada w notchu kolejności od lewej do prawej; numer to cyfra dla %@. Które widżety leżą na stronie, zmieniasz w samym notchu: poleceniem „Edytuj widżety…” w menu kontekstowym strony, przyciskiem „Wybierz widżety” na pustej stronie albo akcją „Edytuj stronę” jej karty dla czytników ekranu. Jedna strona zawsze zostaje.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>Przy otwieraniu</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>Karta otwiera się na</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>Przejdź do półki, gdy są na niej pliki</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>Resetuj</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>Przywróć domyślne strony</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>Jedna strona z minutnikiem i muzyką. Półka, schowek i czat zachowują zawartość.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>W przeciwnym razie obowiązuje wybór powyżej.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>Półka musi w tym celu leżeć jako widżet na którejś stronie.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>Dane dla widżetów</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>Dotyczy stron i miejsc obok notcha. Pogoda i słońce pochodzą z Open-Meteo (bez konta), odświeżane co 30 minut. Wydarzenia i przypomnienia proszą o dostęp raz, przy pierwszym wyświetleniu.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>np. Kraków</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>Miejsce dla pogody i słońca</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>np. %@</numerusform>
            <numerusform>np. %@</numerusform>
            <numerusform>np. %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>np. Urlop</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>Odliczanie do</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>np. 🚀 lub Skupienie</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>Uprawnienia</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>Pulpit Linux nie zna tu uprawnień takich jak inne systemy: usługa działa i jest włączona albo nie. kelto pyta tylko wtedy, gdy potrzebuje jej jakaś funkcja.</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>Włącz</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Magistrala ułatwień dostępu pulpitu (AT-SPI): dla skrótów %@+cyfra, sterowania systemem i odczytu innych okien.</numerusform>
            <numerusform>Magistrala ułatwień dostępu pulpitu (AT-SPI): dla skrótów %@+cyfra, sterowania systemem i odczytu innych okien.</numerusform>
            <numerusform>Magistrala ułatwień dostępu pulpitu (AT-SPI): dla skrótów %@+cyfra, sterowania systemem i odczytu innych okien.</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>Kalendarze i przypomnienia</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: wydarzenia i zadania dla widżetów.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>Baza kluczy</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>Secret Service pulpitu: klucze API własnych dostawców.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>Nasłuchiwanie na magistrali sesji powiadomień wysyłanych przez programy.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>Odczytuje tytuły i steruje odtwarzaniem przez interfejs odtwarzaczy pulpitu (MPRIS); nie wymaga uprawnień, tylko uruchomionego Spotify.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>Otwórz wprowadzenie do wszystkich uprawnień…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>niedostępne</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>włączone</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>osiągalne</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>nie odpowiada</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>nasłuchuje</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>Foldery</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>Dzienniki diagnostyczne</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt i grok-usage.txt, po 20 ostatnich wierszy.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>Własni dostawcy</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>Jeden plik JSON na dostawcę.</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>Od początku</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>Resetuj…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>Zresetować wszystkie ustawienia?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>Tego nie można cofnąć.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>Wszystkie ustawienia</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>Rozmieszczenie, strony, wygląd, gesty, skróty klawiszowe. Półka, schowek, czaty i logowania zostają.</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>Wskaźnik</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>Wjazd z boku otwiera od razu</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>Gdy wskaźnik przesuwa się wzdłuż krawędzi przez górny pasek, notch nie czeka.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>Wskaźnik przechodzi przez notch</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>Wskaźnik przeskakiwałby nad notchem. kelto niewidocznie go przeprowadza — ekran wydaje się ciągły.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>Reakcja haptyczna</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>Lekkie kliknięcie w touchpadzie przy otwieraniu, przewijaniu stron i zatrzaskiwaniu, jeśli touchpad to obsługuje.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>Otwieraj po</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>Krócej wydaje się szybciej, ale otwiera też przy przejeżdżaniu. Domyślnie 0,12 s.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> s</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>Wskaźniki w notchu</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>Ekrany, których głośności lub jasności kelto nie może ustawić, zachowują wskaźnik pulpitu. Dźwięk kliknięcia przy zmianie głośności jest pomijany.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>Głośność i jasność w notchu</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>Niedostępne</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>Pokazuj nowe wyjście dźwięku</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>Podłączono słuchawki, wybrano głośniki: notch krótko podaje nazwę nowego urządzenia.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>Pokazuj podłączenie zasilacza</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Pokazuj zmiany Caps Lock</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Klawisze pokazują swój poziom jako pasek w notchu, w tych samych 16 krokach (dokładniej z %@).</numerusform>
            <numerusform>Klawisze pokazują swój poziom jako pasek w notchu, w tych samych 16 krokach (dokładniej z %@).</numerusform>
            <numerusform>Klawisze pokazują swój poziom jako pasek w notchu, w tych samych 16 krokach (dokładniej z %@).</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>Inny program przejął te klawisze — zostaje jego wskaźnik.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>Ta sesja nie pozwala żadnemu programowi przejąć klawiszy — zostaje wskaźnik systemu.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>Niektóre klawisze przejął inny program — dla nich zostaje jego wskaźnik.</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>Prywatność</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>Ukrywaj podczas udostępniania ekranu</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>Podczas rozmów wideo, udostępniania ekranu i nagrań inni nie widzą notcha.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>Rozmieszczenie</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>Prezentacja</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>Automatycznie na ekranach bez wycięcia na kamerę używa wolnostojącej wyspy. Strony, półka i elementy sterujące pozostają te same.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>Pozycja</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>„U góry pośrodku” przylega do prawdziwego wycięcia na kamerę; gdzie indziej to języczek, który otwiera się w tę samą kartę.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>Ekran główny</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>Ekran</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>Gdzie wskaźnik go otwiera</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>Szerokość</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>Głębokość</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>Głębokość liczy się od krawędzi ekranu. Mniejsza oznacza, że wskaźnik musi dojść do krawędzi, co nie dzieje się przy przejeżdżaniu.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>Cały rysowany notch — wycięcie na kamerę i boki obok niego. Gdy jest otwarty, cała karta pozostaje czuła, aby nie zamknęła się podczas czytania.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>Obszar aktywacji</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld z %lld × %lld punktów</numerusform>
            <numerusform>%lld × %lld z %lld × %lld punktów</numerusform>
            <numerusform>%lld × %lld z %lld × %lld punktów</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (rysowany mniejszy)</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>Własny dostawca…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>Zaloguj inne konto</translation>
    </message>
    <message id="%@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@…</numerusform>
            <numerusform>%@…</numerusform>
            <numerusform>%@…</numerusform>
        </translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation>Dodaj</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>Dodaj dostawcę lub konto</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>Jeszcze nic nie opisano</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Potrafi: %@</numerusform>
            <numerusform>Potrafi: %@</numerusform>
            <numerusform>Potrafi: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>Katalog dostawców</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld znany dostawca AI i co kelto z nim potrafi.</numerusform>
            <numerusform>%lld znanych dostawców AI i co kelto potrafi z każdym.</numerusform>
            <numerusform>%lld znanych dostawców AI i co kelto potrafi z każdym.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>„Tylko w przeglądarce” otwiera stronę dostawcy — czatu i zadań nie ma dla niego w kelto. Z wierszem poleceń lub interfejsem HTTP możesz dodać go jako własnego dostawcę; klucz API jest zwykle rozliczany osobno od subskrypcji.</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>Zaawansowane</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — wiersz %lld</numerusform>
            <numerusform>%@ — wiersz %lld</numerusform>
            <numerusform>%@ — wiersz %lld</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>Dostawca został wczytany; ten fragment nie ma żadnego efektu.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>Plik nie został wczytany. Sprawdź nawiasy i cudzysłowy; wymagane są tylko „id” i „name”.</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>Pliki dostawców</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>Jeden plik JSON na dostawcę — „Dodaj dostawcę” utworzy go za ciebie.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>Otwórz folder</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>Format pliku</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>Użycie pochodzi z pliku lub z wyjścia polecenia: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Czat przez polecenie ({message} i {session} są podstawiane) lub przez HTTP. Klucze należą do bazy kluczy, nie do pliku.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>Utwórz przykład w folderze</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Więcej o %@</numerusform>
            <numerusform>Więcej o %@</numerusform>
            <numerusform>Więcej o %@</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>Klucz jest zapisany w pliku jawnym tekstem.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>Przenieś do bazy kluczy</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>Nie pokazuj więcej w kelto</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>Pokaż plik w menedżerze plików</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>Usuń…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>W terminalu</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>Otwórz stronę</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>Anuluj</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>Zaloguj ponownie</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Usunąć „%@”?</numerusform>
            <numerusform>Usunąć „%@”?</numerusform>
            <numerusform>Usunąć „%@”?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>Plik trafi do kosza, a zapisany klucz zostanie usunięty z bazy kluczy.</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto pracuje z twoimi dostawcami AI</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>Ile limitu zostało — na pierwszy rzut oka w notchu</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>Szybkie pytanie bez przełączania aplikacji</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Trwające sesje Claude Code i Codex</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>Wybierz poniżej dostawcę, którego używasz, lub dodaj własnego. Minutnik, muzyka, półka i schowek działają także bez żadnego dostawcy.</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>W kelto</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>„Skonfigurowany” oznacza, że kelto właśnie sprawdził logowanie. Claude Code i wiersz poleceń Codex utrzymują po jednym zalogowanym koncie; jeśli zalogujesz inne, dostanie ono własny czat i własne liczby, a te pierwszego wrócą, gdy znów się przełączysz.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>Więcej dostawców</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>Własny dostawca</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>Dla usługi z wierszem poleceń lub interfejsem HTTP: użycie, czat lub oba.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>Dodaj dostawcę…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>Pierwsza konfiguracja</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>Kroki pierwszego uruchomienia: wybór dostawców, logowanie, sprawdzenie, powiadomienia.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>Pokaż konfigurację</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>Kolor paska</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} zostaje zastąpione twoją wiadomością, {session} sesją zwróconą przez polecenie. kelto uruchamia polecenie bezpośrednio, bez powłoki.</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>Klucz trafia do bazy kluczy Secret Service, nigdy do pliku. Klucz API jest zwykle rozliczany przez dostawcę osobno od subskrypcji — kelto nie pokazuje tych kosztów.</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>Bez czatu dostawca pojawia się tylko z użyciem.</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>Dodaj dostawcę</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>Sprawdzenie</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>Dla usługi z wierszem poleceń lub interfejsem HTTP. kelto sprawdza dane przed ich zapisaniem.</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nazwa</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>np. Mój agent</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>Aplikacja (identyfikator aplikacji, opcjonalnie)</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>np. com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>Aplikacja dostarcza ikonę i otwiera się po kliknięciu w notchu.</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>Plik</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>Wybierz…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>moj-agent usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>Oczekiwany format: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Bez użycia notch nie pokazuje paska dla tego dostawcy.</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>moj-agent ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>Wznowienie (opcjonalnie)</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>moj-agent ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>Adres</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>Klucz API (opcjonalnie)</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>Pole odpowiedzi</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>Pole sesji (opcjonalnie)</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>Sprawdź</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>Trzy duże obok siebie.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>Pięć obok siebie.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przeciągnij pliki na notch: rośnie już podczas przeciągania i otwiera półkę. Każdy plik jest kopiowany i zachowuje swoją nazwę. Wyciągasz je jako kopię do dowolnego okna; karta pozostaje potem otwarta, aż klikniesz gdzie indziej. Kliknięcie zaznacza, %@ i %@ zaznaczają więcej, przeciąganie po pustym miejscu rysuje lasso, dwuklik otwiera.</numerusform>
            <numerusform>Przeciągnij pliki na notch: rośnie już podczas przeciągania i otwiera półkę. Każdy plik jest kopiowany i zachowuje swoją nazwę. Wyciągasz je jako kopię do dowolnego okna; karta pozostaje potem otwarta, aż klikniesz gdzie indziej. Kliknięcie zaznacza, %@ i %@ zaznaczają więcej, przeciąganie po pustym miejscu rysuje lasso, dwuklik otwiera.</numerusform>
            <numerusform>Przeciągnij pliki na notch: rośnie już podczas przeciągania i otwiera półkę. Każdy plik jest kopiowany i zachowuje swoją nazwę. Wyciągasz je jako kopię do dowolnego okna; karta pozostaje potem otwarta, aż klikniesz gdzie indziej. Kliknięcie zaznacza, %@ i %@ zaznaczają więcej, przeciąganie po pustym miejscu rysuje lasso, dwuklik otwiera.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>Brak plików</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld plik</numerusform>
            <numerusform>%lld pliki</numerusform>
            <numerusform>%lld plików</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld plik</numerusform>
            <numerusform>%lld pliki</numerusform>
            <numerusform>%lld plików</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>Na półce</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>Kafelki</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>Odkładaj też skopiowane obrazy</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>I tak trafiają do schowka; dzięki temu leżą tu także jako plik.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>Opróżnić półkę?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>Pliki z półki trafią do kosza. Oryginały pozostaną tam, gdzie były.</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Znów zezwól na %@</numerusform>
            <numerusform>Znów zezwól na %@</numerusform>
            <numerusform>Znów zezwól na %@</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nigdy nie pokazuj %@ automatycznie</numerusform>
            <numerusform>Nigdy nie pokazuj %@ automatycznie</numerusform>
            <numerusform>Nigdy nie pokazuj %@ automatycznie</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>Stan</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>Zamknięty</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>Otwarty</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Miejsce</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>Zewnętrzne</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>Wewnętrzne, obok notcha</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>Pokazuje, co jest aktywne — minutnik, pracujących agentów, Spotify. Gdy nic nie działa, jest tu symbol wybrany poniżej.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>Nigdy nie pokazuj automatycznie</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>Duży — cały bok</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>Kształt zamkniętego notcha</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>Szerokość boków</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>Pokazuj po prawej odkładane pliki i odpowiedzi czatu</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>Na chwilę, potem wraca wybrany symbol.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>Kliknij bok, aby go ustawić. W notchu też się da: przytrzymaj, a potem róg zmienia rozmiar, „+” dodaje drugi, „−” usuwa.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>Kliknij bok, aby go ustawić.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>Lewy</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>Prawy</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>zamknięty</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>otwarty, wewnętrzny</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>otwarty</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ bok, %2$@</numerusform>
            <numerusform>%1$@ bok, %2$@</numerusform>
            <numerusform>%1$@ bok, %2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>Jeden duży zamiast dwóch małych; dla muzyki z okładką, tytułem i wykonawcą.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>Działa tylko z jednym wskaźnikiem: ustaw miejsce wewnętrzne na „Nic”, wtedy będzie miejsce.</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ bok: %2$@%3$@</numerusform>
            <numerusform>%1$@ bok: %2$@%3$@</numerusform>
            <numerusform>%1$@ bok: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>Wyświetlanie</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>Kolory pasków: Claude czerwony, Codex niebieski, Grok biały, własni dostawcy w swoim kolorze.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>Najpierw skonfiguruj dostawcę, wtedy będzie tu co ustawić.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>Główny dostawca</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>Jest pierwszy w paskach zamkniętego notcha.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>Paski i karta pokazują</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>Domyślnie: oba limity razem. Zamknięty notch pokazuje ten bliższy wyczerpania. Grok pokazuje tylko swój limit tygodniowy.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>Odświeżanie</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>Zapytanie o użycie Claude jest ograniczane przy zbyt częstych zapytaniach — poniżej 30 sekund rzadko się opłaca.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>Gdy otwarty, co</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>Gdy zamknięty, co</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>Odśwież teraz</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>Odczytaj ponownie teraz</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>Odstępy obowiązują od następnego otwarcia lub zamknięcia.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>Skąd pochodzą liczby</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>Odczytywane są tylko liczby i znaczniki czasu. Treść rozmów z dzienników nie jest analizowana i nigdy nie opuszcza tego komputera.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>Szacuj użycie Claude bez logowania</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>Budżet na 5 godzin, liczony z lokalnych dzienników.</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>Odłóż</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Odłóż i %@</numerusform>
            <numerusform>Odłóż i %@</numerusform>
            <numerusform>Odłóż i %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>nie pasuje do tych plików</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>Konwertuj</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zaznaczono: %lld</numerusform>
            <numerusform>Zaznaczono: %lld</numerusform>
            <numerusform>Zaznaczono: %lld</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>Udostępnij</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>Czynności</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>Więcej czynności</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>Opróżnij półkę</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, odkładanie na półkę</numerusform>
            <numerusform>%@, odkładanie na półkę</numerusform>
            <numerusform>%@, odkładanie na półkę</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>Podgląd</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Kopiuj %lld plik</numerusform>
            <numerusform>Kopiuj %lld pliki</numerusform>
            <numerusform>Kopiuj %lld plików</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Usuń %lld plik</numerusform>
            <numerusform>Usuń %lld pliki</numerusform>
            <numerusform>Usuń %lld plików</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>Przeciągnij tu pliki</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>Oryginał pozostaje tam, gdzie jest.</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>Dzisiejsza historia baterii</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>Zapisywana lokalnie, gdy widżet baterii jest na stronie i kelto działa. Zużycie w punktach procentowych; przerwy i ładowanie się nie liczą.</translation>
    </message>
    <message id="%@ · %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %lld %</numerusform>
            <numerusform>%@ · %lld %</numerusform>
            <numerusform>%@ · %lld %</numerusform>
        </translation>
    </message>
    <message id="%lld Prozentpunkte verbraucht" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zużyto %lld punkt procentowy</numerusform>
            <numerusform>Zużyto %lld punkty procentowe</numerusform>
            <numerusform>Zużyto %lld punktów procentowych</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>Nie udało się zapisać historii</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>Naładowanie · zielony = ładowanie · tylko zapisane godziny</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>Dziś</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>Dzisiejsza historia zaczyna się teraz.</translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld %</numerusform>
            <numerusform>%lld %</numerusform>
            <numerusform>%lld %</numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>Ładowanie</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>Na zasilaczu</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>Odczytywanie poziomu baterii…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>Poziom baterii niedostępny</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>Nie wykryto baterii</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>Skonfiguruj baterie urządzeń</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>Usługa kalendarza nie odpowiada (Evolution Data Server)</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>Wydarzenia wymagają dostępu</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>Brak dostępu do kalendarzy</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto potrzebuje dostępu do twoich kalendarzy</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>Ustawienia → Prywatność → Kalendarze</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>Otwórz ustawienia systemu</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>Dziś i jutro wolne</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>JUTRO</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>Dołącz</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>Otwórz kalendarz</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>Zezwól na dostęp do kalendarzy</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>Brak wydarzeń dziś</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>Brak wydarzeń dziś i jutro</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>Kalendarz wolny</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>dziś i jutro</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>cały dzień</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>jutro</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>jutro · cały dzień</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>teraz · do </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>jutro </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dziś, %@, tydzień %lld</numerusform>
            <numerusform>Dziś, %@, tydzień %lld</numerusform>
            <numerusform>Dziś, %@, tydzień %lld</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>Ekran</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>Dźwięk</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>Wycisz lub włącz dźwięk</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>Wybierz wyjście dźwięku w ustawieniach dźwięku</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>Otwórz wyjście dźwięku</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>Otwiera ustawienia dźwięku pulpitu. Wybierz tam wyjście dla całego komputera.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>Tylko wskaźnik. Włączyć i wyłączyć można tylko w ustawieniach pulpitu.</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>Wł.</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>Zezwól</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>Nie udało się otworzyć ustawień dźwięku</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>Otwórz ustawienia dźwięku pulpitu, aby wybrać głośniki lub inne urządzenie.</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>wł.</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>Wyłącz</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>Przestań zapobiegać uśpieniu</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>Nie usypiaj komputera — prawy klik, aby wybrać czas</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>Notatka pełna – reszta się nie mieści</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>Notatka… zostaje, dopóki jej nie usuniesz</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>Powiadomienia są wyłączone</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>Brak uprawnień</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>Brak połączenia</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>Pokaż powiadomienia</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pokaż %lld powiadomienie</numerusform>
            <numerusform>Pokaż %lld powiadomienia</numerusform>
            <numerusform>Pokaż %lld powiadomień</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>Wyczyść tylko listę kelto</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>Tu pojawiają się nowe banery. Lista jest przechowywana tylko do zakończenia programu.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>Włącz powiadomienia w ustawieniach.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>Nowe przypomnienie…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>Nie zapisano</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>w przyszłym roku</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>w zeszłym roku</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>za %lld rok</numerusform>
            <numerusform>za %lld lata</numerusform>
            <numerusform>za %lld lat</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld rok temu</numerusform>
            <numerusform>%lld lata temu</numerusform>
            <numerusform>%lld lat temu</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>w przyszłym miesiącu</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>w zeszłym miesiącu</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>za %lld miesiąc</numerusform>
            <numerusform>za %lld miesiące</numerusform>
            <numerusform>za %lld miesięcy</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld miesiąc temu</numerusform>
            <numerusform>%lld miesiące temu</numerusform>
            <numerusform>%lld miesięcy temu</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>w przyszłym tygodniu</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>w zeszłym tygodniu</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>za %lld tydzień</numerusform>
            <numerusform>za %lld tygodnie</numerusform>
            <numerusform>za %lld tygodni</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld tydzień temu</numerusform>
            <numerusform>%lld tygodnie temu</numerusform>
            <numerusform>%lld tygodni temu</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>pojutrze</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>przedwczoraj</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>za %lld dzień</numerusform>
            <numerusform>za %lld dni</numerusform>
            <numerusform>za %lld dni</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>za %lld godzinę</numerusform>
            <numerusform>za %lld godziny</numerusform>
            <numerusform>za %lld godzin</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld godzinę temu</numerusform>
            <numerusform>%lld godziny temu</numerusform>
            <numerusform>%lld godzin temu</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>za %lld minutę</numerusform>
            <numerusform>za %lld minuty</numerusform>
            <numerusform>za %lld minut</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minutę temu</numerusform>
            <numerusform>%lld minuty temu</numerusform>
            <numerusform>%lld minut temu</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>za %lld sekundę</numerusform>
            <numerusform>za %lld sekundy</numerusform>
            <numerusform>za %lld sekund</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld sekundę temu</numerusform>
            <numerusform>%lld sekundy temu</numerusform>
            <numerusform>%lld sekund temu</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Otwarte: %lld — otwórz przypomnienia</numerusform>
            <numerusform>Otwarte: %lld — otwórz przypomnienia</numerusform>
            <numerusform>Otwarte: %lld — otwórz przypomnienia</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Do zrobienia: %lld otwarte</numerusform>
            <numerusform>Do zrobienia: %lld otwarte</numerusform>
            <numerusform>Do zrobienia: %lld otwarte</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>Zezwól na dostęp do przypomnień</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>Nic więcej do zrobienia</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>otwarte</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>Usługa kalendarza (Evolution Data Server) nie odpowiada.</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>Brak dostępu do przypomnień</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto potrzebuje dostępu do twoich przypomnień</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Wykonaj: %@</numerusform>
            <numerusform>Wykonaj: %@</numerusform>
            <numerusform>Wykonaj: %@</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>Procesor</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>Pamięć</translation>
    </message>
    <message id="%@ %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %lld %</numerusform>
            <numerusform>%@ %lld %</numerusform>
            <numerusform>%@ %lld %</numerusform>
        </translation>
    </message>
    <message id="%@ %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %</numerusform>
            <numerusform>%@ %</numerusform>
            <numerusform>%@ %</numerusform>
        </translation>
    </message>
    <message id="%@ von %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ z %@</numerusform>
            <numerusform>%@ z %@</numerusform>
            <numerusform>%@ z %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Wolne: %@</numerusform>
            <numerusform>Wolne: %@</numerusform>
            <numerusform>Wolne: %@</numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>Minuty</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>Minuty lub G:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>Dokładny czas minutnika</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>Ustaw pozostały czas · np. 97 lub 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>Minuty lub G:MM · np. 97 lub 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>Czas minutnika</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>Wpisz od 1 minuty do 12 godzin.</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>Start</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>wstrzymany</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ trwa</numerusform>
            <numerusform>%@ trwa</numerusform>
            <numerusform>%@ trwa</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>Ustaw czas…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>Ustaw dokładny czas</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>Ustaw czas minutnika</translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Minutnik, %@</numerusform>
            <numerusform>Minutnik, %@</numerusform>
            <numerusform>Minutnik, %@</numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ min</numerusform>
            <numerusform>%@ min</numerusform>
            <numerusform>%@ min</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>Dźwięk na koniec: wł.</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>Dźwięk na koniec: wył.</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>Skupienie ↔ Przerwa</translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Maks. %lld°</numerusform>
            <numerusform>Maks. %lld°</numerusform>
            <numerusform>Maks. %lld°</numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Min. %lld°</numerusform>
            <numerusform>Min. %lld°</numerusform>
            <numerusform>Min. %lld°</numerusform>
        </translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: od %lld do %lld°</numerusform>
            <numerusform>%@: od %lld do %lld°</numerusform>
            <numerusform>%@: od %lld do %lld°</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>Wybierz miejsce w ustawieniach</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>automatycznie</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>Usuń akcesorium</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>Telefon</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>Poziomy baterii docierają lokalnie i w postaci zaszyfrowanej przez KDE Connect. Starsze wartości mają podany czas. Po rozłączeniu sparuj ponownie.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>Zainstaluj KDE Connect na telefonie i sparuj go w KDE Connect z tym komputerem; oba urządzenia poproszą o potwierdzenie. kelto będzie wtedy odczytywać poziom baterii telefonu.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>Połączenie</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>Rozłącz</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>Zapomnij urządzenia</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>Przerwij parowanie</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>Sparuj telefon</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Akcesorium Bluetooth</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>Słuchawki bezprzewodowe często nie udostępniają poziomów lewej i prawej słuchawki ani etui ładującego przez publiczną usługę baterii Bluetooth. Pojawiają się tylko wtedy, gdy model oferuje tę usługę. Dla głośników, lokalizatorów i innych akcesoriów żadne wartości nie są zmyślane.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>Akcesoria z publiczną usługą baterii Bluetooth mogą zgłaszać swój poziom bezpośrednio do kelto.</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>Połącz</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>Zakończ wyszukiwanie</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>Szukaj akcesoriów</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>Dzienne zużycie w szerokim widżecie dotyczy tego komputera.</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>U góry</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>Na dole</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>Z boku</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15 sekund</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30 sekund</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45 sekund</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1 minuta</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2 minuty</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5 minut</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10 minut</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>Bez szacowania</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>250 000 tokenów</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>500 000 tokenów</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>1 000 000 tokenów</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>2 000 000 tokenów</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>5 000 000 tokenów</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>Własny wskaźnik użycia Anthropic przez logowanie Claude Code — te same wartości co /usage. Gdy logowanie wygaśnie, Claude Code samo je odnowi.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Limity, które Codex CLI zapisuje w dziennikach sesji, z oknem 5-godzinnym i tygodniowym.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>Użycie tygodniowe z menu konta aplikacji Grok Bot, przez ułatwienia dostępu.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>Dostęp przyznany, ale brakuje logowania Claude Code: nie ma elementu pęku kluczy „Claude Code-credentials” ani pliku ~/.claude/.credentials.json. Bez niego dokładne limity Claude pozostają niedostępne.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>Edytuj stronę</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>To środowisko nie ma zasobnika systemowego, który pokazałby ikonę. Jeśli zębatka też jest wyłączona, ponowne uruchomienie kelto otworzy to okno.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>Starsze wiersze tego czatu nie zostały zachowane, aby nie zajmował zbyt dużo miejsca.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>Otwórz notch</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>Uruchom minutnik</translation>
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
        <translation>Ten komputer</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>Identyfikator aplikacji</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>Niedostępne: ten pulpit nie udostępnia programom wibracji zwrotnych.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>Niedostępne: żaden ekran nie ma wycięcia na kamerę.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>Niedostępne: w X11 żadne okno nie może ukryć się przed udostępnianiem ekranu i nagraniami.</translation>
    </message>
</context>
</TS>
