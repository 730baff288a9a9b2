<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 heures + semaine (liées)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>Toujours 5 heures</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>Toujours la semaine</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>Espace</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>Comme le système</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>Toujours réduites</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>Blanc</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>Noir</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>Rose</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>Rouge</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>Aucune</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>Violet</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>Vert</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Orange</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>Bleu</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>Jaune</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>Première page</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>Dernière page ouverte</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>Faible</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>Moyenne</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>Élevée</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>Rechercher maintenant…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>Mises à jour</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>Paramètres…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>Ouvrir le dossier des fournisseurs</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>Quitter kelto</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>Les mises à jour seront disponibles à partir de la version publique. Cet aperçu local est mis à jour directement sur votre ordinateur.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>Une fois par jour. Rien n’est installé sans votre accord.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dernière recherche&#xa0;: %@</numerusform>
            <numerusform>Dernière recherche&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>Fournisseurs</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>Général</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>Langue</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>Apparence</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>Comportement</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>À côté de l’encoche</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>Pages et widgets</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>Notifications</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>Clavier et pavé tactile</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>Affichage de l’utilisation</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>Chat</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>Étagère</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>Presse-papiers</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>Batteries des appareils</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>Autorisations</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>À propos de kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>Configurer kelto</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>Configurer plus tard</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>Aller à l’encoche</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – Paramètres</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>Minuteur terminé</translation>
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
        <translation>Concentration</translation>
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
        <translation>Liquid Glass dégradé</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>Verre fumé</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>Verre fumé clair</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>Noir pur, comme une encoche matérielle</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>Verre clair, les couleurs derrière adoucies</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>Noir en haut, fondu en Liquid Glass vers le bas</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>Noir en haut, fondu en verre teinté vers le bas</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>Noir en haut, fondu en verre clair vers le bas</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>Gauche</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>Droite</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>Extérieur gauche</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>Extérieur droit</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>Intérieur gauche</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>Intérieur droit</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>Étroite</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normale</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>Large</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>Très large</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>En haut au centre (encoche)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>En haut à droite</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>En bas au centre</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>En bas à droite</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>Bord gauche</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>Bord droit</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>Minuteur</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>Musique</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>Agents</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>Copié</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>Calendrier</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>Météo</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>Éveillé</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>Chats et sessions</translation>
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
        <translation>À faire</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Système</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>Contrôles</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>Batteries</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>Pomodoro&#xa0;: concentration et pause</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Ce que joue Spotify</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>Ce qu’il reste pour chaque agent</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>Fichiers posés sur l’étagère</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>Copiés récemment</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>Événements d’aujourd’hui et de demain</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>Température et ciel</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>Garder l’ordinateur éveillé</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>Chats et projets récents, repris directement dans Claude Code ou Codex</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>Sessions Claude et Codex en cours</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>Une note qui reste</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>Cocher les rappels en attente</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>Processeur, mémoire, disque</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>Contrôles&#xa0;: luminosité, son, Wi-Fi, Bluetooth, mode sombre</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>Niveau de charge et historique de la batterie du jour</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>Bannières récentes d’autres applications</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>Icône</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>Petit, mi-hauteur</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>Étroit, haut</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>Petit</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>Grand</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>Grand, largeur moyenne</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>Grand, pleine largeur</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>Encoche ouverte</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>L’étagère n’a pas accepté les fichiers</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>Vous n’avez pas d’étagère</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>Ajoutez le widget Étagère à une page.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>Terminé — vous pouvez fermer cette fenêtre. kelto va revérifier la connexion sous peu.</translation>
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
            <numerusform>«&#xa0;%@&#xa0;» manquant</numerusform>
            <numerusform>«&#xa0;%@&#xa0;» manquant</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>«&#xa0;%@&#xa0;» est du mauvais type</numerusform>
            <numerusform>«&#xa0;%@&#xa0;» est du mauvais type</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>pas sur cet ordinateur</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>chat uniquement</translation>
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
            <numerusform>%@&#xa0;: JSON non valide (%@)</numerusform>
            <numerusform>%@&#xa0;: JSON non valide (%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: le fichier est trop volumineux</numerusform>
            <numerusform>%@&#xa0;: le fichier est trop volumineux</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>pas un objet JSON</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: «&#xa0;%@&#xa0;» est intégré</numerusform>
            <numerusform>%@&#xa0;: «&#xa0;%@&#xa0;» est intégré</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: «&#xa0;%@&#xa0;» ne peut pas servir d’identifiant</numerusform>
            <numerusform>%@&#xa0;: «&#xa0;%@&#xa0;» ne peut pas servir d’identifiant</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: «&#xa0;%@&#xa0;» existe déjà</numerusform>
            <numerusform>%@&#xa0;: «&#xa0;%@&#xa0;» existe déjà</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>«&#xa0;%@&#xa0;» n’est pas un fichier ordinaire.</numerusform>
            <numerusform>«&#xa0;%@&#xa0;» n’est pas un fichier ordinaire.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Le fichier «&#xa0;%@&#xa0;» existe déjà.</numerusform>
            <numerusform>Le fichier «&#xa0;%@&#xa0;» existe déjà.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>«&#xa0;%@&#xa0;» ne peut pas servir d’identifiant</numerusform>
            <numerusform>«&#xa0;%@&#xa0;» ne peut pas servir d’identifiant</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Impossible de créer le dossier «&#xa0;%@&#xa0;».</numerusform>
            <numerusform>Impossible de créer le dossier «&#xa0;%@&#xa0;».</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Impossible d’écrire le fichier&#xa0;: %@</numerusform>
            <numerusform>Impossible d’écrire le fichier&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>Le fournisseur a besoin d’un nom.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>Le trousseau de clés n’a pas accepté la clé.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>plein</translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld&#xa0;%%</numerusform>
            <numerusform>%lld&#xa0;%%</numerusform>
        </translation>
    </message>
    <message id="Limit">
        <source></source>
        <translation>Limite</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>Semaine</translation>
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
            <numerusform>%lld jour</numerusform>
            <numerusform>%lld jours</numerusform>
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
            <numerusform>%lld heure</numerusform>
            <numerusform>%lld heures</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>Via Codex&#xa0;: la ligne de commande Codex d’OpenAI, connectée avec votre compte ChatGPT. kelto ne lit pas les chats de l’application ChatGPT elle-même.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Via Claude Code, connecté avec votre compte Claude. kelto ne lit pas les chats sur %@ ni dans Cowork.</numerusform>
            <numerusform>Via Claude Code, connecté avec votre compte Claude. kelto ne lit pas les chats sur %@ ni dans Cowork.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Il existe une ligne de commande Gemini officielle avec connexion Google&#xa0;; kelto ne s’y connecte pas encore.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>Utilisation hebdomadaire uniquement, lue dans l’application Grok Bot via l’accessibilité. Pas de chat.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q a une ligne de commande officielle&#xa0;; kelto ne s’y connecte pas encore.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>Outil non installé</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>Connexion requise</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>Accès «&#xa0;Accessibilité&#xa0;» requis</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>Connexion en cours…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>Utilisation depuis un fichier</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>Utilisation depuis une commande</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>Chat via HTTP</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>Chat via une commande</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>Ni utilisation ni chat</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>Intégré à kelto</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>Ajouté par vous</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>Navigateur uniquement</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>Connexion</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>Utilisation</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto vérifie si l’outil est connecté et avec quel compte, et le connecte.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>L’encoche montre la part de la limite utilisée.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>Écrire avec ce fournisseur dans l’encoche.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>Les sessions en cours sur cet ordinateur apparaissent dans l’encoche.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>Connecté</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>État non vérifié</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>Disponible — pas encore configuré</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>Bientôt</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>Configuré</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>Vérification…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>Terminez la connexion dans le navigateur…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>Ajouté · connexion impossible à vérifier</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>Pas encore configuré</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Via Claude Code (ligne de commande), avec votre compte Claude</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>Via la ligne de commande Codex d’OpenAI, connectée avec votre compte ChatGPT</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Lit l’utilisation hebdomadaire dans l’application Grok Bot&#xa0;; nécessite l’accessibilité</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Le fichier de connexion de Claude Code est accessible à d’autres utilisateurs (chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Le fichier de connexion de Claude Code n’est pas un fichier ordinaire vous appartenant (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>Fichier de connexion de Claude Code illisible (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code n’est pas connecté</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>Autorisez l’accès à la connexion de Claude dans Paramètres → Autorisations</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Connexion Claude Code expirée depuis %@</numerusform>
            <numerusform>Connexion Claude Code expirée depuis %@</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>Accès autorisé. kelto peut lire les limites de Claude.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>Accès autorisé. Votre connexion Claude Code a expiré&#xa0;; reconnectez-vous auprès du fournisseur.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic injoignable</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Connexion Claude expirée</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic répond %lld</numerusform>
            <numerusform>Anthropic répond %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Limite atteinte · libre à partir de %@</numerusform>
            <numerusform>Limite atteinte · libre à partir de %@</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>sur %@ en 5 heures</numerusform>
            <numerusform>sur %@ en 5 heures</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>rien utilisé en 5 heures</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>en 5 heures · aucune limite définie</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>non connecté</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>libre à partir de </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>jusqu’à </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>non connecté</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>aucune donnée d’utilisation</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>aucune limite de fenêtre</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>libre à partir de %@</numerusform>
            <numerusform>libre à partir de %@</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>se connecter</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>autoriser</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>libre</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>réinitialisé %@</numerusform>
            <numerusform>réinitialisé %@</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>jusqu’à %@</numerusform>
            <numerusform>jusqu’à %@</numerusform>
        </translation>
    </message>
    <message id=" · %@ %lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · %@ %lld&#xa0;%%</numerusform>
            <numerusform> · %@ %lld&#xa0;%%</numerusform>
        </translation>
    </message>
    <message id="%@ zurückgesetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ réinitialisé</numerusform>
            <numerusform>%@ réinitialisé</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>aucune utilisation lue pour l’instant</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto n’a pas l’accès à l’accessibilité</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>aucune utilisation signalée</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>Limite atteinte · aucune heure de libération signalée</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>Heure de libération atteinte · mise à jour des données d’utilisation</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>De nouveau disponible à partir de %@</numerusform>
            <numerusform>De nouveau disponible à partir de %@</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>en file d’attente</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>en cours</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>vous attend</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>terminé</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>erreur</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>annulé</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: erreur</numerusform>
            <numerusform>%@&#xa0;: erreur</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: annulé</numerusform>
            <numerusform>%@&#xa0;: annulé</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ a terminé</numerusform>
            <numerusform>%@ a terminé</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>Outil</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>Sans titre</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>Nouvelle notification</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>prêt</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 écrit</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>Sortie audio</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>Adaptateur secteur branché</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>Adaptateur secteur débranché</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Verr. Maj</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>Activé</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>Désactivé</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>Rien</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>Barres des agents</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>Anneaux des agents</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>Agent principal %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>Anneau de l’agent principal</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>Prochaine réinitialisation</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>État du chat</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>Heure</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>Date</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>Semaine calendaire</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>Second fuseau horaire</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>Compte à rebours</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>Progression du jour</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>Progression de l’année</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>Lever/coucher du soleil</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>Phase de la lune</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>Prochain événement</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>Rappels</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>Signets</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>Texte personnalisé</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>Batterie</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>Processeur</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>Mémoire</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>Espace disque libre</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>Débit réseau</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>Volume</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>Langue du clavier</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>Caméra et micro</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>Rester éveillé</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>Sans projet</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>à l’instant</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Image %@ à %@</numerusform>
            <numerusform>Image %@ à %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>Taille des cartes</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>Petites cartes</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>Grandes cartes</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>à l’instant</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld min</numerusform>
            <numerusform>il y a %lld min</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld h</numerusform>
            <numerusform>il y a %lld h</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>hier</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld jour</numerusform>
            <numerusform>il y a %lld jours</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>Toutes les notifications</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld pour cent</numerusform>
            <numerusform>%lld pour cent</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>Ouvre la notification dans son application</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>Fermer la liste</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>Tout effacer</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>Notifications d’autres applications</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Afficher %lld de plus</numerusform>
            <numerusform>Afficher %lld de plus</numerusform>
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
        <translation>Aucune notification</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ouvrir dans %@</numerusform>
            <numerusform>Ouvrir dans %@</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>Retirer de la liste de kelto — la notification elle-même reste</translation>
    </message>
    <message id="%@: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: %@</numerusform>
            <numerusform>%@&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Mitteilung">
        <source></source>
        <translation>Notification</translation>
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
        <translation>Accueil</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Page %lld</numerusform>
            <numerusform>Page %lld</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>Ajouter une page</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>Paramètres</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>Retirer</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto&#xa0;: rester éveillé</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>Illimité</translation>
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
        <translation>1 heure</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 heures</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 heures</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ réinitialisé %@</numerusform>
            <numerusform>%@ · %@ réinitialisé %@</numerusform>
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
        <translation>Nouvelle lune</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>Demi-lune</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>Pleine lune</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>Croissante</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>Décroissante</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>désactivé</translation>
    </message>
    <message id="%lld GB" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Go</numerusform>
            <numerusform>%lld Go</numerusform>
        </translation>
    </message>
    <message id="KW %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>S%lld</numerusform>
            <numerusform>S%lld</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Texte</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>Indiquez un lieu dans Paramètres → Pages et widgets</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>Lever du soleil</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>Coucher du soleil</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>Ensoleillé</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>Dégagé</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>Plutôt ensoleillé</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>Plutôt dégagé</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>Partiellement nuageux</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>Brouillard</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>Bruine</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>Bruine verglaçante</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>Pluie faible</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>Pluie</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>Forte pluie</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>Pluie verglaçante</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>Neige</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>Neige en grains</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>Averses de pluie</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>Averses de neige</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>Orage</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>Orage avec grêle</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>Nuageux</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>Aucun lieu défini</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>Chargement…</translation>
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
        <translation>Londres</translation>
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
        <translation>Dubaï</translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation>Inde</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>Singapour</translation>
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
            <numerusform>Ouvrir le signet %@</numerusform>
            <numerusform>Ouvrir le signet %@</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Indiquez une adresse dans Paramètres → Pages et widgets</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>maintenant</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ a terminé et vous attend</numerusform>
            <numerusform>%@ a terminé et vous attend</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sessions actives&#xa0;: %lld sur %lld</numerusform>
            <numerusform>Sessions actives&#xa0;: %lld sur %lld</numerusform>
        </translation>
    </message>
    <message id="%@: %lld °C" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: %lld °C</numerusform>
            <numerusform>%@&#xa0;: %lld °C</numerusform>
        </translation>
    </message>
    <message id="Ort unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Indiquez un lieu dans Paramètres → Pages et widgets</translation>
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
        <translation>aujourd’hui</translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld j</numerusform>
            <numerusform>%lld j</numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Retirer %@</numerusform>
            <numerusform>Retirer %@</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ vers la gauche</numerusform>
            <numerusform>%@ vers la gauche</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ vers la droite</numerusform>
            <numerusform>%@ vers la droite</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Taille&#xa0;: %@</numerusform>
            <numerusform>Taille&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Vers la page %lld</numerusform>
            <numerusform>Vers la page %lld</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>Faire glisser pour redimensionner</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Changer la taille de %@</numerusform>
            <numerusform>Changer la taille de %@</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Placer un widget ici (%@)</numerusform>
            <numerusform>Placer un widget ici (%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Emplacement vide, colonne %lld, rangée %lld</numerusform>
            <numerusform>Emplacement vide, colonne %lld, rangée %lld</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>Choisir les widgets</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>Cette page est vide</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>Terminé</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>Modifier les widgets…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Faire glisser pour répartir la largeur entre %@ et %@</numerusform>
            <numerusform>Faire glisser pour répartir la largeur entre %@ et %@</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Limite entre %@ et %@</numerusform>
            <numerusform>Limite entre %@ et %@</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>Choisir une taille</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>Uniquement cette taille</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Taille %@</numerusform>
            <numerusform>Taille %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — tel quel</numerusform>
            <numerusform>%@ — tel quel</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ en %2$@</numerusform>
            <numerusform>%1$@ en %2$@</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: pas de place dans la rangée</numerusform>
            <numerusform>%@&#xa0;: pas de place dans la rangée</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>Montre ce qui est en cours — minuteur, agents au travail, musique. Sinon, le choix fait ici.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>Automatique</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>Ajouter à la page</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: pas de place — retirez ou réduisez d’abord un widget</numerusform>
            <numerusform>%@&#xa0;: pas de place — retirez ou réduisez d’abord un widget</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>Plus de place sur cette page</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>Tous les widgets sont déjà placés</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>Abandonner</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>Appliquer</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>Garder la page</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>Retirer la page</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>Nouvelle page</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>Plus de page disponible</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>Déjà seul</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>Relâcher pour ouvrir une nouvelle page avec ce widget</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>Pas de nouvelle page ici</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ Par défaut</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>Modifier</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Retirer l’indicateur %@</numerusform>
            <numerusform>Retirer l’indicateur %@</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>Glisser ou cliquer&#xa0;: petit</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>Glisser ou cliquer&#xa0;: grand, tout le côté</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Réduire %@</numerusform>
            <numerusform>Réduire %@</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Agrandir %@</numerusform>
            <numerusform>Agrandir %@</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>Garder la page finalement</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>Supprimer la page — confirmer avec ✓</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Garder la page %lld</numerusform>
            <numerusform>Garder la page %lld</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Supprimer la page %lld</numerusform>
            <numerusform>Supprimer la page %lld</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code n’est pas connecté — cliquez sur «&#xa0;se connecter&#xa0;» dans l’onglet Agents.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>Aucune réponse après 10 minutes</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code s’est arrêté (%d)</numerusform>
            <numerusform>Claude Code s’est arrêté (%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex n’est pas connecté — cliquez sur «&#xa0;se connecter&#xa0;» dans l’onglet Agents.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>Code</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>Choisissez d’abord un dossier de projet existant pour Code.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>Aucune réponse</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>CLI Codex introuvable</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Claude Code introuvable</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>Impossible de reprendre cet identifiant de session.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>Le dossier de projet d’origine n’est plus disponible.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Installez la ligne de commande %@ pour répondre ici.</numerusform>
            <numerusform>Installez la ligne de commande %@ pour répondre ici.</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>Une réponse est déjà en cours dans ce projet dans kelto.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>Cette session vient d’être modifiée ailleurs. La réponse sera de nouveau possible après un court délai de calme.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>Connexion modifiée ou pas prête — vérifiez le fournisseur.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>Le chat a été modifié ailleurs entre-temps. Rouvrez-le.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>Aucune réponse après 15 minutes</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>Session ou dossier de projet non valide</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>Réponse de session non valide</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex s’est arrêté (%d)</numerusform>
            <numerusform>Codex s’est arrêté (%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Par défaut</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>Très élevé</translation>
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
            <numerusform>Dossier dans lequel %@ doit travailler</numerusform>
            <numerusform>Dossier dans lequel %@ doit travailler</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>Choisir</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Aucun chat n’est décrit pour %@</numerusform>
            <numerusform>Aucun chat n’est décrit pour %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>Impossible de créer le fichier de réponse pour Codex.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Réponse %lld</numerusform>
            <numerusform>Réponse %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Injoignable&#xa0;: %@</numerusform>
            <numerusform>Injoignable&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>La réponse est trop volumineuse.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>délai dépassé</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Adresse non valide&#xa0;: %@</numerusform>
            <numerusform>Adresse non valide&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Le jeton n’est envoyé qu’en https ou vers cet ordinateur&#xa0;: %@</numerusform>
            <numerusform>Le jeton n’est envoyé qu’en https ou vers cet ordinateur&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Aucune réponse (%d)</numerusform>
            <numerusform>Aucune réponse (%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>Aucune commande décrite</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ introuvable</numerusform>
            <numerusform>%@ introuvable</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>Configurer les fournisseurs</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>Aucun agent connecté pour l’instant</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Connectez votre compte Claude ou Codex</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · faire défiler pour basculer entre les deux limites, 5 h et semaine</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · cliquer</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · dernière lecture</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>Copier</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>Copier le code</translation>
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
        <translation>Spotify ne répond pas</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>Ouvrez d’abord Spotify, puis réessayez.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Contrôle de Spotify autorisé.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>Précédent</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>Suivant</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>Aléatoire&#xa0;: activé</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>Aléatoire&#xa0;: désactivé</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>Lire</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Ouvrir Spotify</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify n’est pas lancé</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify ne joue rien</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>Pas d’accès</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>Aucune lecture</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>Commencer un nouveau chat</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>Nouveau chat</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Par défaut · %@</numerusform>
            <numerusform>Par défaut · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>Effort</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>Autre dossier…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>Chat — conversation uniquement, sans outils</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>Code — travaille dans le dossier du projet, peut modifier des fichiers</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Outil&#xa0;: %@</numerusform>
            <numerusform>Outil&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>Continuer dans le projet…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>Envoyer la réponse</translation>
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
        <translation>, en cours</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>Toutes les sessions</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · depuis le terminal</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · depuis %@</numerusform>
            <numerusform> · depuis %@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>l’application Codex</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>l’application Claude</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ travaille…</numerusform>
            <numerusform>%@ travaille…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>Passer à cette session</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@ dans %@, </numerusform>
            <numerusform>%@, %@ dans %@, </numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation>au travail</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>en attente</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>Aucune session</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld au travail</numerusform>
            <numerusform>%lld au travail</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>toutes en attente</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sessions&#xa0;: %lld, </numerusform>
            <numerusform>Sessions&#xa0;: %lld, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>Session</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ dans %@ · </numerusform>
            <numerusform>%@ dans %@ · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>Ouvrir dans le chat</translation>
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
        <translation>Lancez Claude Code ou Codex dans un terminal</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>Chat actuel</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>Tous</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>Tous les projets</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>Actualiser les chats</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>Le dossier du projet est introuvable ou le chat travaille encore. Vérifiez d’abord.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>Lecture des chats…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>Aucun chat local</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code et Codex · Vous pouvez commencer de nouveaux chats directement ici.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>Tous les chats</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>Travailler dans un projet</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>Code peut modifier des fichiers dans le projet choisi.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>Sans projet · conversation uniquement</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>Autre dossier de projet…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>Dossier du projet</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>En direct · %d</numerusform>
            <numerusform>En direct · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>Afficher les chats récents</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>Afficher les sessions actives</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>Le chat passe par votre compte</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ écrit…</numerusform>
            <numerusform>%@ écrit…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Message à %@…</numerusform>
            <numerusform>Message à %@…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nouveau chat avec %@</numerusform>
            <numerusform>Nouveau chat avec %@</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>Réglez le modèle, l’effort et le mode ci-dessus.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>Écrivez ci-dessous — Entrée pour envoyer.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>Envoyer le message</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>Non connecté</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>Aucun accessoire avec service de batterie public trouvé</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>Recherche d’accessoires avec service de batterie…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>Connexion de l’accessoire…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth non disponible</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>Accessoire déconnecté. Le dernier niveau reste affiché avec son heure.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>Niveau de batterie reçu</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>Service de liaison du téléphone injoignable</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>Déconnecté. Associez de nouveau pour mettre à jour.</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Connecté à %@</numerusform>
            <numerusform>Connecté à %@</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… tronqué&#xa0;: le message était trop long pour être conservé en entier.</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>Deux grands côte à côte</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>Trois côte à côte, deux rangées</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ caractères</numerusform>
            <numerusform>%@ caractères</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld ligne</numerusform>
            <numerusform>%lld lignes</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>de %@</numerusform>
            <numerusform>de %@</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>épinglé</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Lien</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>Couleur</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>Image</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>Muet</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>Luminosité</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>Clair</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>Sombre</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>Laisser vide</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>Chaque agent sous forme de barre dans sa couleur</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>Chaque agent sous forme d’anneau</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>La limite de l’agent principal</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>L’agent principal sous forme d’anneau</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>Quand la limite la plus serrée se réinitialise</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>Sessions au travail, en vert une fois terminées</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>Un point pendant une conversation</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>Heures et minutes</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>Jour de la semaine et date</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>Semaine calendaire ISO</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>L’heure ailleurs</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>Jours jusqu’à une date</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>Minuteur de concentration pendant qu’il tourne</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>Part de la journée écoulée</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>Part de l’année écoulée</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>Prochain lever ou coucher du soleil</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>Phase de la lune du jour</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>Minutes avant l’événement</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>Rappels en attente</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>Un site web, un clic</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>Pochette pendant la lecture de musique</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>Un mot, un emoji</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>Charge, en rouge sous 20&#xa0;%</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>Charge du processeur</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>Espace libre</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>Téléchargement par seconde</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>Volume de sortie</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>Depuis le dernier redémarrage</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE, EN …</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>S’allume quand verrouillé</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>Vert/orange quand utilisé</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>Nombre de fichiers sur l’étagère</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>Nombre d’éléments copiés</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>Une tasse dans un anneau tant que l’ordinateur reste éveillé</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>Heure</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>Jour et monde</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>Ordinateur</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: «&#xa0;%@&#xa0;» n’est pas un champ connu</numerusform>
            <numerusform>%@&#xa0;: «&#xa0;%@&#xa0;» n’est pas un champ connu</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: commande «&#xa0;%@&#xa0;» introuvable</numerusform>
            <numerusform>%@&#xa0;: commande «&#xa0;%@&#xa0;» introuvable</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>Le serveur ne répond pas en HTTP.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>L’adresse redirige vers %@ — le chat ne suit aucune redirection.</numerusform>
            <numerusform>L’adresse redirige vers %@ — le chat ne suit aucune redirection.</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Le serveur répond (HTTP %lld).</numerusform>
            <numerusform>Le serveur répond (HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Le serveur ne répond pas — arrêté après %lld s.</numerusform>
            <numerusform>Le serveur ne répond pas — arrêté après %lld s.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>La réponse du serveur dépasse %lld Ko — arrêtée.</numerusform>
            <numerusform>La réponse du serveur dépasse %lld Ko — arrêtée.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Le serveur est injoignable&#xa0;: %@</numerusform>
            <numerusform>Le serveur est injoignable&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>Le fichier d’utilisation est introuvable.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>Le fichier d’utilisation n’existe pas (encore) — kelto le lira dès qu’il sera là.</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>Commande d’utilisation</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>Commande de chat</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>Commande de reprise</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>Il manque un nom.</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>Ni utilisation ni chat — le fournisseur ne pourrait rien faire dans kelto.</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ manque.</numerusform>
            <numerusform>%@ manque.</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ lance %@</numerusform>
            <numerusform>%@ lance %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>«&#xa0;%@&#xa0;» n’est pas un programme exécutable sur cet ordinateur.</numerusform>
            <numerusform>«&#xa0;%@&#xa0;» n’est pas un programme exécutable sur cet ordinateur.</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ a besoin de {message} pour votre message.</numerusform>
            <numerusform>%@ a besoin de {message} pour votre message.</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>L’adresse n’est pas une URL valide.</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>https uniquement — non chiffré (http) seulement vers cet ordinateur.</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Le chat va à %@</numerusform>
            <numerusform>Le chat va à %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>Impossible de lire l’utilisation (pas de JSON).</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>L’utilisation n’a pas de «&#xa0;windows&#xa0;» — l’encoche n’affiche alors aucune barre.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Utilisation lue&#xa0;: %lld fenêtre</numerusform>
            <numerusform>Utilisation lue&#xa0;: %lld fenêtres</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>Depuis un fichier</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>Depuis une commande</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>Aucune</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>Commande</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>Pas de chat</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>Aucun fournisseur configuré pour l’instant</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ a encore besoin de quelque chose</numerusform>
            <numerusform>%@ a encore besoin de quelque chose</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>Les fournisseurs d’IA avec lesquels kelto travaille — intégrés ou ajoutés par vous, avec ce que chacun permet.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>Comment kelto démarre et où trouver les paramètres.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>La langue de kelto. Par défaut, l’application est en anglais.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>L’apparence de l’encoche ouverte — noir, Liquid Glass ou verre fumé.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>Où se trouve l’encoche et comment elle réagit au pointeur.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>Ce qui s’affiche à gauche et à droite de l’encoche, fermée et ouverte.</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>Les pages de l’encoche ouverte et ce dont leurs widgets ont besoin.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>La bulle qui sort de l’encoche à l’arrivée d’une notification.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Raccourcis, %@ + chiffres et balayage.</numerusform>
            <numerusform>Raccourcis, %@ + chiffres et balayage.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>Les limites que montre l’encoche, leur origine et leur fréquence de relecture.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>L’agent auquel parle le chat dans l’encoche.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>Les fichiers que vous glissez sur l’encoche, pour plus tard.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>Ce que vous copiez, en liste dans l’encoche — texte et images.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>Niveaux de batterie de votre téléphone et des accessoires pris en charge.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>Ce dont kelto a besoin du bureau, où il garde ses journaux, et repartir de zéro.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>Version et contexte.</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>Encoche</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>Contenu</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>En JPEG</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>En PNG</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>En HEIC</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>Réduire</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>Retirer le lieu</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>Retirer l’arrière-plan</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>En un seul PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>Compresser</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>Conversion…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>Réduction…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>Retrait du lieu…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>Détourage…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>Lecture du texte…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>Création du PDF…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>Compression…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Impossible d’écrire %@</numerusform>
            <numerusform>Impossible d’écrire %@</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>déjà plus petit que %@ px</numerusform>
            <numerusform>déjà plus petit que %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>pas une image</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>aucun sujet trouvé</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>aucun texte trouvé</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>illisible</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>ni image ni PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>aucun fichier lisible</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>plus d’espace sur le disque</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>Annulé</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Texte copié (%lld ligne)</numerusform>
            <numerusform>Texte copié (%lld lignes)</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 nouveau fichier</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld nouveau fichier</numerusform>
            <numerusform>%lld nouveaux fichiers</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld ignoré%@</numerusform>
            <numerusform>%lld ignorés%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>Rien à faire</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>sans lieu</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Format</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>Un fichier n’est plus disponible ou kelto n’a pas le droit d’y accéder.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>Tous les fichiers n’ont pas pu être posés sur l’étagère. Vérifiez qu’ils sont encore disponibles et que kelto peut y accéder.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Posé sur l’étagère — «&#xa0;%@&#xa0;» n’attend pas, une action est déjà en cours</numerusform>
            <numerusform>Posé sur l’étagère — «&#xa0;%@&#xa0;» n’attend pas, une action est déjà en cours</numerusform>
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
            <numerusform>Étagère (%lld fichier)</numerusform>
            <numerusform>Étagère (%lld fichiers)</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>Bienvenue dans kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>Utiliser l’encoche</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>Quels fournisseurs utilisez-vous&#xa0;?</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>Se connecter</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Connecter Claude en toute sécurité</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>Vérifier la connexion</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>Vos widgets, vos autorisations</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>Les outils d’image sont absents</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>Cliquez de nouveau pour supprimer toutes les entrées, y compris les épinglées</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>Supprimer toutes les entrées</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>Vraiment supprimer toutes les entrées</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>Vider la liste</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>Vraiment&#xa0;?</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>Voir en grand</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>Lire en entier</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>Désépingler</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>Épingler — reste en haut et n’est jamais retiré</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>Retirer de la liste</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>Copie l’entrée</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>Épingler</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>Ouvrir</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>Image trop grande</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>Chercher un texte ou une application</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>Chercher dans les éléments copiés</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>Effacer la recherche</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Aucun résultat pour «&#xa0;%@&#xa0;»</numerusform>
            <numerusform>Aucun résultat pour «&#xa0;%@&#xa0;»</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>L’historique du presse-papiers est désactivé</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>Rien de copié pour l’instant</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>Paramètres → Presse-papiers</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>Pour que les gestes parviennent à l’encoche ouverte.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>Accessibilité</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto utilise le bus d’accessibilité du bureau (AT-SPI) pour un balayage latéral fiable, certains raccourcis et les contrôles système. L’utilisation de Grok et le widget facultatif de notifications en ont aussi besoin.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>Sans cela, vous pouvez toujours utiliser kelto et cliquer sur les pages. Les gestes et les fonctions citées peuvent être limités.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>Activez-la seulement si vous voulez ces fonctions. Vous pouvez la désactiver plus tard dans les paramètres de votre bureau.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>Ce bureau ne propose pas de bus d’accessibilité (AT-SPI).</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>Autorisé</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>Pas encore autorisé</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>Voir dans les paramètres système…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>Ouvrir les paramètres d’accessibilité…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>Activez-y l’accessibilité, puis revenez à cette fenêtre.</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>Activer l’accessibilité</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>Active le bus d’accessibilité (AT-SPI) de cette session.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>Configurer</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>Rien à vérifier.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>Vérifier de nouveau</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>Choisissez ce que vous avez — inutile de tout connecter, vous pourrez en ajouter plus tard.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>Autres fournisseurs — bientôt ou navigateur uniquement</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>Vous n’avez pas choisi Claude. Les fournisseurs choisis n’ont pas besoin d’accéder à la connexion de Claude.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>Chats et projets locaux</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>Pour Codex et Claude Code, kelto lit l’état de connexion local, les relevés d’utilisation et les sessions de ces outils. Quand vous poursuivez un chat, votre message passe par l’outil choisi jusqu’à son fournisseur.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto ne lit que les dossiers des projets que vous y ouvrez&#xa0;; aucun accès global à vos fichiers n’est à configurer.</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · Connexion</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Pour obtenir les limites de 5 heures et hebdomadaires de Claude, kelto lit la connexion de Claude Code&#xa0;: l’élément «&#xa0;Claude Code-credentials&#xa0;» de votre trousseau de clés (Secret Service), ou à défaut le fichier d’identifiants de Claude Code. La connexion sert à la requête auprès d’Anthropic&#xa0;; kelto n’en garde aucune copie.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto lit la connexion de la même façon que Claude Code. Vous donnez votre accord une fois ici, et il reste valable. Sans lui, les limites exactes de Claude restent indisponibles.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Autoriser l’accès à la connexion de Claude</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>Lecture de la connexion…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>Placez le pointeur sur l’onglet en haut de l’écran pour ouvrir kelto.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>Vous retrouverez cette configuration à tout moment dans Paramètres → Fournisseurs → «&#xa0;Afficher la configuration&#xa0;».</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>Vous pourrez accorder les autorisations manquantes plus tard dans Paramètres → Autorisations. Vos choix sont conservés lors des mises à jour de kelto.</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Aucun service de calendrier ne répond (Evolution Data Server). Vous pouvez tout de même continuer.</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Quand une tâche Claude Code ou Codex se termine, échoue ou s’arrête, votre bureau peut vous prévenir — même encoche fermée. Un clic l’ouvre dans l’encoche.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>Signaler les tâches terminées</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>Autoriser les notifications…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>Notifications du bureau autorisées</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Aucun service de notifications ne répond (org.freedesktop.Notifications). Vous pouvez tout de même continuer.</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Étape %lld sur %lld</numerusform>
            <numerusform>Étape %lld sur %lld</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>Passer</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>Installer…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>Autoriser…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>Se connecter dans le terminal…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>Ouvrir la page de connexion</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>En attente de la connexion dans le terminal…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>Aucun fournisseur choisi — vous pouvez utiliser kelto tel quel et en ajouter un plus tard dans Paramètres → Fournisseurs.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>La connexion lance la procédure de connexion propre à l’outil dans votre terminal, qui ouvre la page du fournisseur dans le navigateur. Ensuite, kelto lit avec quel compte l’outil est connecté.</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto affiche vos fournisseurs d’IA dans l’encoche.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>Ce qu’il reste de la limite</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>Chat et vos sessions Claude Code et Codex — poursuivez-les là où le fournisseur le permet</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>Une notification quand une tâche est terminée</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>Vous décidez de chaque accès</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>Nous expliquons d’abord l’objectif. Vous accordez vous-même chaque accès, dans votre bureau. Vous pouvez passer chaque étape.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>Votre connexion IA reste chez le fournisseur. Pour Claude, votre trousseau de clés peut demander son mot de passe&#xa0;; vous ne le saisissez que dans la boîte de dialogue du trousseau lui-même.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>Aucun chat n’est lu depuis des navigateurs ou des applications web. Ce qu’un fournisseur ne propose pas officiellement, kelto l’indique comme «&#xa0;non disponible&#xa0;».</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>Un abonnement n’inclut pas automatiquement l’usage de l’API. Quand une clé d’API est nécessaire, kelto le dit d’abord.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>Non disponible sur ce système.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>Ces accès ne servent qu’aux widgets concernés. Inutile de les configurer maintenant.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>Affiche vos événements d’aujourd’hui et de demain, lus dans les calendriers du bureau (Evolution Data Server). Le widget Calendrier lit vos événements et n’en crée aucun.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>Demander l’accès au calendrier…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>Ouvrir les paramètres du calendrier…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>Affiche les tâches en attente, les coche quand vous cliquez et peut en ajouter. Pour cela, kelto lit et écrit vos listes de tâches.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>Demander l’accès aux listes de tâches…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>Ouvrir les paramètres des listes de tâches…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · Contrôle</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>Lit le morceau en cours et contrôle la lecture sur cet ordinateur. Ouvrez d’abord Spotify. La connexion passe par l’interface de lecteur multimédia de Spotify&#xa0;; aucune autre application n’est ouverte par là.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Connecter Spotify…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>Presse-papiers et étagère</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>Le presse-papiers n’enregistre ce que vous copiez que si vous activez l’historique. Les entrées restent sur cet ordinateur&#xa0;; vous pouvez exclure des applications dans les paramètres.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>Activer l’historique du presse-papiers</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>L’étagère accueille les fichiers que vous y glissez ou choisissez.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>kelto affiche la batterie de cet ordinateur sans aucune autorisation. Les accessoires sont lus via Bluetooth&#xa0;; un téléphone nécessite une association confirmée (KDE Connect)&#xa0;; la simple proximité ne suffit pas.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Le Bluetooth et le réseau local ne sont utilisés qu’une fois les appareils configurés. Tous les accessoires ne signalent pas leur batterie.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>Ce widget facultatif affiche les notifications publiées par les autres applications. Les noms d’applications et les aperçus restent sur cet ordinateur pendant la session en cours. Activez-le plus tard dans Paramètres → Notifications&#xa0;; vous pourrez y masquer les aperçus.</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>Encoche ouverte</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>kelto dessine lui-même les styles en verre&#xa0;; les couleurs derrière ne transparaissent pas, le verre ne porte que la couleur choisie. Fermée, l’encoche est noire quel que soit le style.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>Couleur du verre</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>L’arrière-plan s’applique à cet aperçu de Rezir.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>Carte</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>«&#xa0;Comme le système&#xa0;» suit le réglage du bureau pour réduire les animations.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>Ombre sous la carte</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>Détache la carte ouverte de la fenêtre située derrière.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>Animations</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>«&#xa0;Toujours réduites&#xa0;» remplace les rebonds par de courts fondus enchaînés.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>Apparence des paramètres</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>«&#xa0;Comme le système&#xa0;» suit le style clair ou sombre du bureau.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>Cette fenêtre</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>L’encoche affiche toujours son contenu en clair sur fond sombre.</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>Chats et sessions affiche les historiques locaux de Claude Code et Codex. Vous pouvez les poursuivre directement ou recommencer dans le projet. Code peut modifier les fichiers du projet&#xa0;; les autres autorisations restent vérifiées par le fournisseur. Les chats du navigateur ne font pas partie de ces historiques locaux.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>Fournisseurs…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>Aucun fournisseur avec chat pour l’instant</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>Configurez-en un, puis écrivez-lui dans l’encoche.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>Discuter avec</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>Vos propres fournisseurs avec chat apparaissent ici d’eux-mêmes.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>Mémoriser le chat ouvert</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>À votre retour, le même chat reste ouvert. Sinon, vous revoyez les chats et projets récents. Les brouillons sont conservés.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. Aussi dans l’encoche, à côté de la recherche.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>Désactivé tant que vous ne l’activez pas. Ce que les gestionnaires de mots de passe marquent comme masqué n’arrive jamais dans la liste. Un mot de passe que vous tapez et copiez vous-même ne porte pas cette marque — c’est pourquoi l’interrupteur est désactivé au départ.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>Mémoriser les éléments copiés</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>Du texte de toute sorte — liens, extraits, numéros — et les images copiées, captures d’écran comprises.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>Accès au contenu copié</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>Libre — le bureau ne demande rien pour cela</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>Effacer</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>Mémorisés</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>Liste</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>Les plus récents d’abord, les épinglés tout en haut — ils ne comptent pas dans le maximum et ne sont jamais retirés d’eux-mêmes. Dans l’encoche&#xa0;: taper pour chercher, ↑ ↓ pour choisir, ⏎ pour copier, Espace pour déplier une carte. Stocké uniquement sur cet ordinateur, dans «&#xa0;~/.local/share/kelto&#xa0;».</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld entrée</numerusform>
            <numerusform>%lld entrées</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>Au maximum</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>Jusqu’à ce que la liste soit pleine</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 jour</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 jours</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 jours</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>Conserver</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>Cartes</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>Ne jamais mémoriser depuis</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>Ce que vous copiez dans ces applications n’est même pas lu. Les gestionnaires de mots de passe y figurent d’emblée.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto reconnaît l’application au processus de la fenêtre active. Les fenêtres des applications Wayland et les applications Flatpak ne peuvent pas être identifiées ainsi – cette liste n’arrête pas ce qu’on y copie.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>Ajouter une application…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>Rien pour l’instant</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>Vider la liste&#xa0;?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>Toutes les entrées et images mémorisées sont supprimées, y compris les épinglées.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, le personnage de kelto</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>avec Rix</translation>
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
        <translation>L’encoche comme affichage pour vos agents IA — ce qu’il reste à Claude, Codex et Grok, plus étagère, presse-papiers, Spotify et un chat.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Détails</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Version</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>Build</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto n’a ni icône dans le dock ni fenêtre — l’encoche est l’application.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>Impossible de créer l’entrée de démarrage automatique.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>Impossible de supprimer l’entrée de démarrage automatique.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>Accès aux paramètres</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>L’un des deux accès reste toujours actif. Relancer kelto (depuis le menu des applications) ouvre aussi cette fenêtre.</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>Icône dans la zone de notification</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>Un clic dessus ouvre les paramètres.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>Roue dentée dans l’encoche ouverte</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>Tout à droite de la barre sous la carte.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>Quitter</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>L’encoche disparaît jusqu’au prochain lancement de kelto.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>Le choix ne s’applique qu’à kelto. L’anglais est la langue par défaut.</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>Langue de l’application</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>Impossible de redémarrer kelto. Quittez l’application et rouvrez-la.</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>Redémarrez kelto pour appliquer partout la langue choisie.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>Redémarrer kelto</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>Supprimer le raccourci</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Un autre programme utilise déjà %@. Le raccourci précédent est conservé.</numerusform>
            <numerusform>Un autre programme utilise déjà %@. Le raccourci précédent est conservé.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ n’existe pas sur ce clavier. Le raccourci précédent est conservé.</numerusform>
            <numerusform>%@ n’existe pas sur ce clavier. Le raccourci précédent est conservé.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>Cette session n’accorde aucun raccourci global. Le raccourci précédent est conservé.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>Appuyez sur les touches…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>Raccourci clavier</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>Ouverte ainsi, la carte reste ouverte jusqu’à ce que vous appuyiez de nouveau sur le raccourci, tapiez Échap ou cliquiez ailleurs.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>Ouvrir et fermer l’encoche</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>Dans toute application, sans autorisation.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>Dans l’encoche ouverte</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ affiche des numéros, %@ … %@ va à la page</numerusform>
            <numerusform>%@ affiche des numéros, %@ … %@ va à la page</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tant que %@ est maintenue, l’encoche prend le clavier sans écarter l’application au premier plan. Nécessite le bus d’accessibilité.</numerusform>
            <numerusform>Tant que %@ est maintenue, l’encoche prend le clavier sans écarter l’application au premier plan. Nécessite le bus d’accessibilité.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>Pavé tactile et souris</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>Balayer latéralement tourne les pages</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>Deux doigts vers la gauche ou la droite sur la carte ouverte.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>Sensibilité</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>Jusqu’où la page suivante doit être tirée&#xa0;: Faible un tiers, Moyenne un quart, Élevée un septième. Un geste vif suffit toujours.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>Haut et bas basculent entre 5 heures et semaine</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>Sur une page avec le widget Agents, pour tous les agents à la fois.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>Pas encore demandé</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>Aucun service de notifications joignable</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>Le bus de session ne laisse pas kelto écouter</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>Aucun bus de session à écouter</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>Impossible d’observer les notifications</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>À l’écoute des nouvelles bannières</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>Bulle</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>Taille</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>Grande fait une fois et demie Moyenne, Petite un tiers de moins. Le texte et le symbole suivent.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>Tâches</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code et Codex&#xa0;: terminée, échouée ou annulée — en notification du bureau, une seule fois chacune.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>Notifications du bureau</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>Autoriser…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>Autres applications</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>Pour cela, kelto écoute sur le bus de session les notifications que les programmes envoient au service de notifications. La bannière du bureau s’affiche toujours comme d’habitude. Rien n’est stocké ni journalisé&#xa0;; la liste ne vit qu’en mémoire.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>Afficher les notifications des autres applications</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>Les bannières de messagerie, de courriel, de calendrier… apparaissent alors en bulle sous l’encoche au lieu d’en haut à droite. Un clic ouvre la notification dans son application, le symbole de pile montre les dernières.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>État</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>Masquer le texte d’aperçu</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto n’indique alors que l’application d’où vient une notification.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Effacer</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>Vues</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld dans cette session</numerusform>
            <numerusform>%lld dans cette session</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>vide</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Déplacer la page %lld à gauche</numerusform>
            <numerusform>Déplacer la page %lld à gauche</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Déplacer la page %lld à droite</numerusform>
            <numerusform>Déplacer la page %lld à droite</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>Déplacer à droite</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Retirer la page %lld</numerusform>
            <numerusform>Retirer la page %lld</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>Pages</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>De haut en bas ici correspond à de gauche à droite dans l’encoche&#xa0;; le numéro est le chiffre avec %@. Les widgets d’une page se changent dans l’encoche elle-même&#xa0;: avec «&#xa0;Modifier les widgets…&#xa0;» dans le menu contextuel de la page, avec «&#xa0;Choisir les widgets&#xa0;» sur une page vide, ou avec l’action «&#xa0;Modifier la page&#xa0;» de son onglet pour les lecteurs d’écran. Une page reste toujours.</numerusform>
            <numerusform>De haut en bas ici correspond à de gauche à droite dans l’encoche&#xa0;; le numéro est le chiffre avec %@. Les widgets d’une page se changent dans l’encoche elle-même&#xa0;: avec «&#xa0;Modifier les widgets…&#xa0;» dans le menu contextuel de la page, avec «&#xa0;Choisir les widgets&#xa0;» sur une page vide, ou avec l’action «&#xa0;Modifier la page&#xa0;» de son onglet pour les lecteurs d’écran. Une page reste toujours.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>À l’ouverture</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>La carte s’ouvre sur</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>Aller à l’étagère quand elle contient des fichiers</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>Réinitialiser les pages par défaut</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>Une page avec minuteur et musique. L’étagère, le presse-papiers et le chat gardent leur contenu.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>Sinon, le choix ci-dessus s’applique.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>Pour cela, l’étagère doit être placée comme widget sur une page.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>Informations pour les widgets</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>S’applique aux pages et à côté de l’encoche. La météo et le soleil viennent d’Open-Meteo (sans compte), actualisés toutes les 30 minutes. Les événements et rappels demandent l’accès une fois, au premier affichage.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>p. ex. Lyon</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>Lieu pour la météo et le soleil</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>p. ex. %@</numerusform>
            <numerusform>p. ex. %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>p. ex. Vacances</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>Compte à rebours jusqu’au</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>p. ex. 🚀 ou Concentration</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>Autorisations</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>Le bureau Linux n’a pas d’autorisations pour cela comme d’autres systèmes&#xa0;: un service tourne et est activé, ou non. kelto ne demande que lorsqu’une fonction en a besoin.</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>Activer</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Le bus d’accessibilité du bureau (AT-SPI)&#xa0;: pour les chiffres avec %@, les contrôles système et la lecture d’autres fenêtres.</numerusform>
            <numerusform>Le bus d’accessibilité du bureau (AT-SPI)&#xa0;: pour les chiffres avec %@, les contrôles système et la lecture d’autres fenêtres.</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>Calendriers et rappels</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server&#xa0;: événements et tâches pour les widgets.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>Trousseau de clés</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>Le Secret Service du bureau&#xa0;: clés d’API de vos propres fournisseurs.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>Écoute sur le bus de session des notifications envoyées par les programmes.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>Lit les titres et contrôle la lecture via l’interface de lecteur du bureau (MPRIS)&#xa0;; aucune autorisation n’est nécessaire, seulement un Spotify lancé.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>Ouvrir l’introduction à toutes les autorisations…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>non disponible</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>activé</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>joignable</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>ne répond pas</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>à l’écoute</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>Dossiers</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>Journaux de diagnostic</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt et grok-usage.txt, les 20 dernières lignes de chacun.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>Fournisseurs personnalisés</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>Un fichier JSON par fournisseur.</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>Retour au départ</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>Réinitialiser…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>Réinitialiser tous les paramètres&#xa0;?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>Tous les paramètres</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>Emplacement, pages, apparence, gestes, raccourcis. L’étagère, le presse-papiers, les chats et les connexions sont conservés.</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>Pointeur</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>Entrer par le côté ouvre immédiatement</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>Quand le pointeur arrive le long du bord par la barre supérieure, l’encoche n’attend pas.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>Le pointeur traverse l’encoche</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>Le pointeur sauterait par-dessus l’encoche. kelto le fait passer de façon invisible — l’écran paraît continu.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>Retour haptique</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>Un léger clic dans le pavé tactile à l’ouverture, au changement de page et à l’enclenchement, si le pavé tactile le permet.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>Ouvrir après</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>Plus court paraît plus rapide, mais ouvre aussi au passage. Par défaut 0,12 s.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> secondes</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>Affichés dans l’encoche</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>Les écrans dont kelto ne peut pas régler le volume ou la luminosité gardent l’affichage du bureau. Le son de clic du volume est supprimé.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>Volume et luminosité dans l’encoche</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>Indisponible</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>Afficher une nouvelle sortie audio</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>Écouteurs branchés, haut-parleurs choisis&#xa0;: l’encoche nomme brièvement le nouvel appareil.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>Afficher le branchement de l’adaptateur secteur</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Afficher les changements de Verr. Maj</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Les touches montrent leur niveau sous forme de barre dans l’encoche, avec les mêmes 16 paliers (plus fins avec %@).</numerusform>
            <numerusform>Les touches montrent leur niveau sous forme de barre dans l’encoche, avec les mêmes 16 paliers (plus fins avec %@).</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>Un autre programme utilise ces touches — son propre affichage est conservé.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>Cette session ne laisse aucun programme prendre les touches — l’affichage du système est conservé.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>Un autre programme utilise certaines touches — son affichage est conservé pour elles.</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>Confidentialité</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>Masquer lors du partage d’écran</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>En visioconférence, en partage d’écran et dans les enregistrements, les autres ne voient pas l’encoche.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>Positionnement</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>Présentation</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>Automatique utilise un îlot indépendant sur les écrans sans logement de caméra. Les pages, l’étagère et les commandes restent les mêmes.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>Position</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>«&#xa0;En haut au centre&#xa0;» épouse un vrai logement de caméra&#xa0;; ailleurs, c’est un onglet qui s’ouvre sur la même carte.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>Écran principal</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>Écran</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>Là où le pointeur l’ouvre</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>Largeur</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>Profondeur</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>La profondeur se compte depuis le bord de l’écran. Plus petite signifie que le pointeur doit atteindre le bord, ce qui n’arrive pas au passage.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>Toute l’encoche dessinée — le logement de caméra et les côtés. Ouverte, toute la carte reste sensible pour ne pas se fermer pendant la lecture.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>Zone de survol</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld sur %lld × %lld points</numerusform>
            <numerusform>%lld × %lld sur %lld × %lld points</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (dessinée en plus petit)</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>Fournisseur personnalisé…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>Connecter un autre compte</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>Ajouter un fournisseur ou un compte</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>Rien de décrit pour l’instant</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Peut&#xa0;: %@</numerusform>
            <numerusform>Peut&#xa0;: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>Catalogue des fournisseurs</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld fournisseurs d’IA connus et ce que kelto peut faire avec chacun.</numerusform>
            <numerusform>%lld fournisseurs d’IA connus et ce que kelto peut faire avec chacun.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>«&#xa0;Navigateur uniquement&#xa0;» ouvre la page du fournisseur — le chat et les tâches n’y sont pas disponibles dans kelto. Avec une ligne de commande ou une interface HTTP, vous pouvez en ajouter un comme fournisseur personnalisé&#xa0;; une clé d’API est généralement facturée à part de l’abonnement.</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>Avancé</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — ligne %lld</numerusform>
            <numerusform>%@ — ligne %lld</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>Le fournisseur a été chargé&#xa0;; cette partie reste sans effet.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>Le fichier n’a pas été chargé. Vérifiez les accolades et les guillemets&#xa0;; seuls «&#xa0;id&#xa0;» et «&#xa0;name&#xa0;» sont obligatoires.</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>Fichiers des fournisseurs</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>Un fichier JSON par fournisseur — «&#xa0;Ajouter un fournisseur&#xa0;» le crée pour vous.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>Recharger</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>Format du fichier</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>L’utilisation vient d’un fichier ou de la sortie d’une commande&#xa0;: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat via une commande ({message} et {session} y sont insérés) ou via HTTP. Les clés vont dans le trousseau de clés, pas dans le fichier.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>Créer un exemple dans le dossier</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>En savoir plus sur %@</numerusform>
            <numerusform>En savoir plus sur %@</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>La clé est stockée en clair dans le fichier.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>Déplacer vers le trousseau</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>Ne plus afficher dans kelto</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>Afficher le fichier dans le gestionnaire de fichiers</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>Retirer…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>Dans le terminal</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>Ouvrir la page</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>Annuler</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>Se reconnecter</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Retirer «&#xa0;%@&#xa0;»&#xa0;?</numerusform>
            <numerusform>Retirer «&#xa0;%@&#xa0;»&#xa0;?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>Le fichier va à la corbeille, une clé enregistrée est retirée du trousseau de clés.</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto travaille avec vos fournisseurs d’IA</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>Ce qu’il reste de la limite — d’un coup d’œil dans l’encoche</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>Poser une question rapide sans changer d’application</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Sessions en cours de Claude Code et Codex</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>Choisissez ci-dessous un fournisseur que vous utilisez, ou ajoutez le vôtre. Le minuteur, la musique, l’étagère et le presse-papiers fonctionnent aussi sans aucun fournisseur.</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>Dans kelto</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>«&#xa0;Configuré&#xa0;» signifie que kelto vient de vérifier la connexion. Claude Code et la ligne de commande Codex gardent chacun un compte connecté&#xa0;; si vous en connectez un autre, il a son propre chat et ses propres chiffres, et ceux du premier reviennent quand vous rebasculez.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>Autres fournisseurs</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>Fournisseur personnalisé</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>Pour un service avec ligne de commande ou interface HTTP&#xa0;: utilisation, chat ou les deux.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>Ajouter un fournisseur…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>Première configuration</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>Les étapes du premier lancement&#xa0;: choisir les fournisseurs, se connecter, vérifier, notifications.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>Afficher la configuration</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>Couleur de la barre</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} est remplacé par votre message, {session} par la session renvoyée par la commande. kelto lance la commande directement, sans shell.</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>La clé va dans le trousseau du Secret Service, jamais dans le fichier. Une clé d’API est généralement facturée par le fournisseur à part de l’abonnement — kelto n’en affiche pas le coût.</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>Sans chat, le fournisseur n’apparaît qu’avec son utilisation.</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>Ajouter un fournisseur</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>Vérification</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>Pour un service avec ligne de commande ou interface HTTP. kelto vérifie les informations avant de les enregistrer.</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nom</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>p. ex. Mon agent</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>Application (ID d’application, facultatif)</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>p. ex. com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>L’application fournit l’icône et s’ouvre d’un clic dans l’encoche.</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>Fichier</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>Choisir…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>mon-agent usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>Format attendu&#xa0;: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Sans utilisation, l’encoche n’affiche pas de barre pour ce fournisseur.</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>mon-agent ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>Reprise (facultatif)</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>mon-agent ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>Adresse</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>Clé d’API (facultatif)</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>Champ de réponse</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>Champ de session (facultatif)</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>Vérifier</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>Trois grands côte à côte.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>Cinq côte à côte.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Glissez des fichiers sur l’encoche&#xa0;: elle grandit dès le glisser et ouvre l’étagère. Chaque fichier y est copié et garde son nom. Faites-les glisser vers n’importe quelle fenêtre pour en obtenir une copie&#xa0;; la carte reste ensuite ouverte jusqu’à ce que vous cliquiez ailleurs. Un clic sélectionne, %@ et %@ étendent la sélection, glisser sur une zone vide trace un lasso, un double-clic ouvre.</numerusform>
            <numerusform>Glissez des fichiers sur l’encoche&#xa0;: elle grandit dès le glisser et ouvre l’étagère. Chaque fichier y est copié et garde son nom. Faites-les glisser vers n’importe quelle fenêtre pour en obtenir une copie&#xa0;; la carte reste ensuite ouverte jusqu’à ce que vous cliquiez ailleurs. Un clic sélectionne, %@ et %@ étendent la sélection, glisser sur une zone vide trace un lasso, un double-clic ouvre.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>Aucun fichier</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld fichier</numerusform>
            <numerusform>%lld fichiers</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld fichier</numerusform>
            <numerusform>%lld fichiers</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>Sur l’étagère</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>Vignettes</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>Poser aussi ici les images copiées</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>Elles arrivent de toute façon dans le presse-papiers&#xa0;; ainsi elles sont aussi gardées ici comme fichier.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>Vider l’étagère&#xa0;?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>Les fichiers de l’étagère vont à la corbeille. Les originaux restent où ils étaient.</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Autoriser de nouveau %@</numerusform>
            <numerusform>Autoriser de nouveau %@</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ne jamais afficher %@ automatiquement</numerusform>
            <numerusform>Ne jamais afficher %@ automatiquement</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>État</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>Fermée</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>Ouverte</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Emplacement</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>Extérieur</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>Intérieur, à côté de l’encoche</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>Montre ce qui est en cours — minuteur, agents au travail, Spotify. Sinon, le symbole ci-dessous s’affiche ici.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>Ne jamais afficher automatiquement</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>Grand — tout le côté</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>Forme de l’encoche fermée</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>Largeur des côtés</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>Afficher à droite les fichiers déposés et les réponses du chat</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>Un instant, puis le symbole choisi revient.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>Cliquez sur un côté pour le configurer. Cela marche aussi dans l’encoche&#xa0;: appui long, puis le coin change la taille, «&#xa0;+&#xa0;» en ajoute un second, «&#xa0;−&#xa0;» le retire.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>Cliquez sur un côté pour le configurer.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>gauche</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>droit</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>fermée</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>ouverte, intérieur</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>ouverte</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Côté %1$@, %2$@</numerusform>
            <numerusform>Côté %1$@, %2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>Un grand au lieu de deux petits&#xa0;; pour la musique avec pochette, titre et artiste.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>Possible seulement avec un seul indicateur&#xa0;: réglez l’emplacement intérieur sur «&#xa0;Rien&#xa0;», la place se libère.</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Côté %1$@&#xa0;: %2$@%3$@</numerusform>
            <numerusform>Côté %1$@&#xa0;: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>Affichage</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>Couleurs des barres&#xa0;: Claude rouge, Codex bleu, Grok blanc, fournisseurs personnalisés dans leur couleur.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>Configurez-en d’abord un, il y aura alors quelque chose à régler ici.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>Fournisseur principal</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>Apparaît en premier dans les barres de l’encoche fermée.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>Les barres et la carte montrent</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>Par défaut&#xa0;: les deux limites ensemble. L’encoche fermée montre la limite la plus serrée. Grok ne montre que sa limite hebdomadaire.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>Actualisation</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>La requête d’utilisation de Claude est limitée si elle est trop fréquente — moins de 30 secondes en vaut rarement la peine.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>Encoche ouverte, toutes les</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>Encoche fermée, toutes les</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>Relire immédiatement</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>Les intervalles s’appliquent à partir de la prochaine ouverture ou fermeture.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>D’où viennent les chiffres</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>Seuls les chiffres et les horodatages sont lus. Le contenu des conversations dans les journaux n’est pas analysé et ne quitte jamais cet ordinateur.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>Estimer Claude sans connexion</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>Budget par tranche de 5 heures, compté à partir des journaux locaux.</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>Poser</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Poser et %@</numerusform>
            <numerusform>Poser et %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>ne convient pas à ces fichiers</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>Convertir</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld sélectionné</numerusform>
            <numerusform>%lld sélectionnés</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>Partager</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>Actions</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>Autres actions</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>Vider l’étagère</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, en cours de dépôt</numerusform>
            <numerusform>%@, en cours de dépôt</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>Aperçu</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Copier %lld fichier</numerusform>
            <numerusform>Copier %lld fichiers</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Retirer %lld fichier</numerusform>
            <numerusform>Retirer %lld fichiers</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>Glissez des fichiers ici</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>L’original reste où il est.</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>Historique de la batterie du jour</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>Enregistré localement tant que le widget Batterie est placé et que kelto tourne. Consommation en points de pourcentage&#xa0;; les interruptions et les charges ne comptent pas.</translation>
    </message>
    <message id="%@ · %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %lld&#xa0;%</numerusform>
            <numerusform>%@ · %lld&#xa0;%</numerusform>
        </translation>
    </message>
    <message id="%lld Prozentpunkte verbraucht" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld point de pourcentage consommé</numerusform>
            <numerusform>%lld points de pourcentage consommés</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>Impossible d’enregistrer l’historique</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>Charge · vert = en charge · heures enregistrées uniquement</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>L’historique du jour commence maintenant.</translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld&#xa0;%</numerusform>
            <numerusform>%lld&#xa0;%</numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>En charge</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>Sur secteur</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>Lecture du niveau de batterie…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>Niveau de batterie non disponible</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>Aucune batterie détectée</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>Configurer les batteries des appareils</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>Aucun service de calendrier ne répond (Evolution Data Server)</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>Les événements nécessitent un accès</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>Pas d’accès aux calendriers</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto a besoin d’accéder à vos calendriers</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>Paramètres → Confidentialité → Calendriers</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>Ouvrir les paramètres système</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>Libre aujourd’hui et demain</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>DEMAIN</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>Rejoindre</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>Ouvrir le calendrier</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>Autoriser l’accès aux calendriers</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>Aucun événement aujourd’hui</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>Aucun événement aujourd’hui ni demain</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>Calendrier libre</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>aujourd’hui et demain</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>toute la journée</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>demain</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>demain · toute la journée</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>en cours · jusqu’à </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>demain </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Aujourd’hui, %@, semaine %lld</numerusform>
            <numerusform>Aujourd’hui, %@, semaine %lld</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>Écran</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>Son</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>Couper ou rétablir le son</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>Choisir la sortie audio dans les paramètres du son</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>Ouvrir la sortie audio</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>Ouvre les paramètres du son du bureau. Choisissez-y la sortie pour tout l’ordinateur.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>Affichage uniquement. L’activation et la désactivation se font seulement dans les paramètres du bureau.</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>Activé</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>Autoriser</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>Impossible d’ouvrir les paramètres du son</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>Ouvrez les paramètres du son du bureau pour choisir les haut-parleurs ou un autre appareil.</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>activé</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>Désactiver</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>Ne plus rester éveillé</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>Garder l’ordinateur éveillé — clic droit pour une durée</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>Note pleine – le reste ne rentre pas</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>Note… reste jusqu’à ce que vous l’effaciez</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>Les notifications sont désactivées</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>Autorisation manquante</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>Pas de connexion</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>Afficher les notifications</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Afficher %lld notification</numerusform>
            <numerusform>Afficher %lld notifications</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>Vider seulement la liste de kelto</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>Les nouvelles bannières apparaissent ici. La liste n’est conservée que jusqu’à la fermeture.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>Activez les notifications dans les paramètres.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>Nouveau rappel…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>Non enregistré</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>l’an prochain</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>l’an dernier</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dans %lld an</numerusform>
            <numerusform>dans %lld ans</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld an</numerusform>
            <numerusform>il y a %lld ans</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>le mois prochain</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>le mois dernier</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dans %lld mois</numerusform>
            <numerusform>dans %lld mois</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld mois</numerusform>
            <numerusform>il y a %lld mois</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>la semaine prochaine</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>la semaine dernière</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dans %lld semaine</numerusform>
            <numerusform>dans %lld semaines</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld semaine</numerusform>
            <numerusform>il y a %lld semaines</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>après-demain</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>avant-hier</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dans %lld jour</numerusform>
            <numerusform>dans %lld jours</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dans %lld heure</numerusform>
            <numerusform>dans %lld heures</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld heure</numerusform>
            <numerusform>il y a %lld heures</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dans %lld minute</numerusform>
            <numerusform>dans %lld minutes</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld minute</numerusform>
            <numerusform>il y a %lld minutes</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dans %lld seconde</numerusform>
            <numerusform>dans %lld secondes</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %lld seconde</numerusform>
            <numerusform>il y a %lld secondes</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld en attente — ouvrir les rappels</numerusform>
            <numerusform>%lld en attente — ouvrir les rappels</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>À faire&#xa0;: %lld en attente</numerusform>
            <numerusform>À faire&#xa0;: %lld en attente</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>Autoriser l’accès aux rappels</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>Plus rien à faire</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>en attente</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>Le service de calendrier (Evolution Data Server) ne répond pas.</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>Pas d’accès aux rappels</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto a besoin d’accéder à vos rappels</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Terminer %@</numerusform>
            <numerusform>Terminer %@</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>Processeur</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>Mémoire</translation>
    </message>
    <message id="%@ %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %lld&#xa0;%</numerusform>
            <numerusform>%@ %lld&#xa0;%</numerusform>
        </translation>
    </message>
    <message id="%@ %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;%</numerusform>
            <numerusform>%@&#xa0;%</numerusform>
        </translation>
    </message>
    <message id="%@ von %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ sur %@</numerusform>
            <numerusform>%@ sur %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ libre</numerusform>
            <numerusform>%@ libre</numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>Minutes</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>Minutes ou H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>Durée exacte du minuteur</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>Redéfinir le temps restant · p. ex. 97 ou 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>Minutes ou H:MM · p. ex. 97 ou 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>Durée du minuteur</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>Saisissez entre 1 minute et 12 heures.</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>Démarrer</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>en pause</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ en cours</numerusform>
            <numerusform>%@ en cours</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>Régler la durée…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>Régler la durée exacte</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>Régler la durée du minuteur</translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Minuteur, %@</numerusform>
            <numerusform>Minuteur, %@</numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ minutes</numerusform>
            <numerusform>%@ minutes</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>Son à la fin&#xa0;: activé</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>Son à la fin&#xa0;: désactivé</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>Concentration ↔ Pause</translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Max&#xa0;: %lld°</numerusform>
            <numerusform>Max&#xa0;: %lld°</numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Min&#xa0;: %lld°</numerusform>
            <numerusform>Min&#xa0;: %lld°</numerusform>
        </translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@&#xa0;: de %lld à %lld degrés</numerusform>
            <numerusform>%@&#xa0;: de %lld à %lld degrés</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>Choisissez un lieu dans les paramètres</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>automatique</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>Retirer l’accessoire</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>Téléphone</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>Les niveaux arrivent en local et chiffrés via KDE Connect. Les niveaux plus anciens portent une heure. Associez de nouveau après une déconnexion.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>Installez KDE Connect sur votre téléphone et associez-le à cet ordinateur dans KDE Connect&#xa0;; les deux appareils demandent une confirmation. kelto lit ensuite le niveau de batterie du téléphone.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>Connexion</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>Déconnecter</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>Oublier les appareils</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>Arrêter l’association</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>Associer un téléphone</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Accessoire Bluetooth</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>Les écouteurs sans fil ne communiquent souvent pas les niveaux de l’écouteur gauche, de l’écouteur droit et du boîtier de charge via le service de batterie Bluetooth public. Ils n’apparaissent que si le modèle propose ce service. Aucune valeur n’est inventée pour les enceintes, les balises de localisation et les autres accessoires.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>Les accessoires dotés d’un service de batterie Bluetooth public peuvent signaler leur niveau directement à kelto.</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>Connecter</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>Rechercher des accessoires</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>La consommation du jour dans le widget large concerne cet ordinateur.</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>En haut</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>En bas</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>Sur le côté</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15 secondes</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30 secondes</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45 secondes</translation>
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
        <translation>Aucune estimation</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>250&#xa0;000&#xa0;jetons</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>500&#xa0;000&#xa0;jetons</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>1&#xa0;000&#xa0;000&#xa0;jetons</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>2&#xa0;000&#xa0;000&#xa0;jetons</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>5&#xa0;000&#xa0;000&#xa0;jetons</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>L’affichage d’utilisation propre à Anthropic, via la connexion de Claude Code — les mêmes valeurs que /usage. Si la connexion expire, Claude Code la renouvelle lui-même.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Les limites que la CLI Codex écrit dans ses journaux de session, avec fenêtres de 5 heures et hebdomadaire.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>L’utilisation hebdomadaire tirée du menu du compte de l’application Grok Bot, via l’accessibilité.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>Accès autorisé, mais la connexion de Claude Code est introuvable&#xa0;: ni élément de trousseau «&#xa0;Claude Code-credentials&#xa0;» ni fichier ~/.claude/.credentials.json. Sans elle, les limites exactes de Claude restent indisponibles.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>Modifier la page</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>Ce bureau n’a pas de zone de notification pour afficher l’icône. Si la roue dentée est aussi désactivée, relancer kelto ouvre cette fenêtre.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>Les lignes plus anciennes de ce chat n’ont pas été conservées, pour qu’il ne devienne pas trop volumineux.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>Ouvrir l’encoche</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message id="Strg">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Umschalt">
        <source></source>
        <translation>Maj</translation>
    </message>
    <message id="Eingabe">
        <source></source>
        <translation>Entrée</translation>
    </message>
    <message id="Rücktaste">
        <source></source>
        <translation>Retour arrière</translation>
    </message>
    <message id="Dieser Rechner">
        <source></source>
        <translation>Cet ordinateur</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>ID de l’application</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>Indisponible : ce bureau n’offre pas de retour haptique aux programmes.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>Indisponible : aucun écran n’a de logement de caméra.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>Indisponible : sous X11, aucune fenêtre ne peut se soustraire aux partages d’écran et aux enregistrements.</translation>
    </message>
</context>
</TS>
