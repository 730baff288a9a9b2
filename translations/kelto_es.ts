<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 horas + semana (vinculadas)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>Siempre 5 horas</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>Siempre la semana</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>Espacio</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>Como el sistema</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>Siempre reducido</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>Blanco</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>Negro</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>Rosa</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>Rojo</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>Ninguno</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>Violeta</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>Verde</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Naranja</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>Azul</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>Amarillo</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>Primera página</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>Última página abierta</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>Baja</translation>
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
        <translation>Buscar ahora…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>Actualizaciones</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>Configuración…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>Abrir carpeta de proveedores</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>Salir de kelto</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>Las actualizaciones estarán disponibles a partir de la versión pública. Esta vista previa local se actualiza directamente en tu equipo.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>Una vez al día. No se instala nada hasta que lo apruebes.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Última búsqueda: %@</numerusform>
            <numerusform>Última búsqueda: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>Proveedores</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>General</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>Apariencia</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>Comportamiento</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>Junto al notch</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>Páginas y widgets</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>Notificaciones</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>Teclado y panel táctil</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>Indicador de uso</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>Chat</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>Estante</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>Portapapeles</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>Baterías de dispositivos</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>Permisos</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>Acerca de kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>Configurar kelto</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>Configurar más tarde</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>Ir al notch</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – Configuración</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>Temporizador terminado</translation>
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
        <translation>Enfoque</translation>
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
        <translation>Liquid Glass degradado</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>Vidrio ahumado</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>Vidrio ahumado claro</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>Negro puro, como el notch del hardware</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>Vidrio transparente, con los colores de detrás suavizados</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>Negro arriba, fundiéndose en Liquid Glass hacia abajo</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>Negro arriba, fundiéndose en vidrio tintado hacia abajo</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>Negro arriba, fundiéndose en vidrio transparente hacia abajo</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>Izquierda</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>Derecha</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>Izquierda exterior</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>Derecha exterior</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>Izquierda interior</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>Derecha interior</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>Estrecho</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>Ancho</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>Muy ancho</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>Arriba en el centro (notch)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>Abajo en el centro</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>Borde izquierdo</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>Borde derecho</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>Temporizador</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>Música</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>Agentes</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>Copiado</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>Calendario</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>Clima</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>Despierto</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>Chats y sesiones</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>Sesiones</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>Nota</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>Tareas</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistema</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>Controles</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>Baterías</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>Pomodoro: enfoque y pausa</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Lo que suena en Spotify</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>Cuánto queda con cada agente</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>Archivos dejados en el estante</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>Copiado recientemente</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>Eventos de hoy y de mañana</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>Temperatura y cielo</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>Mantener el equipo despierto</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>Chats y proyectos recientes, retomados directamente en Claude Code o Codex</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>Sesiones de Claude y Codex en curso</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>Una nota que se queda</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>Marcar recordatorios pendientes</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>Procesador, memoria, disco</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>Controles: brillo, sonido, Wi-Fi, Bluetooth, modo oscuro</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>Nivel de carga e historial de batería de hoy</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>Avisos recientes de otras aplicaciones</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>Icono</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>Medio bajo</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>Medio alto</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>Pequeño</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>Grande</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>Grande, ancho medio</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>Grande, ancho completo</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>Notch abierto</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>El estante no aceptó los archivos</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>No tienes ningún estante</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>Añade el widget del estante a una página.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>Listo: puedes cerrar esta ventana. kelto volverá a comprobar el inicio de sesión en breve.</translation>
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
            <numerusform>Falta «%@»</numerusform>
            <numerusform>Falta «%@»</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>«%@» tiene un tipo incorrecto</numerusform>
            <numerusform>«%@» tiene un tipo incorrecto</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>no en este equipo</translation>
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
            <numerusform>%@: JSON no válido (%@)</numerusform>
            <numerusform>%@: JSON no válido (%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>no es un archivo normal</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: el archivo es demasiado grande</numerusform>
            <numerusform>%@: el archivo es demasiado grande</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: «%@» está integrado</numerusform>
            <numerusform>%@: «%@» está integrado</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: «%@» no sirve como identificador</numerusform>
            <numerusform>%@: «%@» no sirve como identificador</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: «%@» ya existe</numerusform>
            <numerusform>%@: «%@» ya existe</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>«%@» no es un archivo normal.</numerusform>
            <numerusform>«%@» no es un archivo normal.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>El archivo «%@» ya existe.</numerusform>
            <numerusform>El archivo «%@» ya existe.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>«%@» no sirve como identificador</numerusform>
            <numerusform>«%@» no sirve como identificador</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>No se pudo crear la carpeta «%@».</numerusform>
            <numerusform>No se pudo crear la carpeta «%@».</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No se pudo escribir el archivo: %@</numerusform>
            <numerusform>No se pudo escribir el archivo: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>El proveedor necesita un nombre.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>El depósito de claves no aceptó la clave.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>lleno</translation>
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
        <translation>Límite</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>Semana</translation>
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
            <numerusform>%lld día</numerusform>
            <numerusform>%lld días</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minuto</numerusform>
            <numerusform>%lld minutos</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld hora</numerusform>
            <numerusform>%lld horas</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>A través de Codex: la línea de comandos Codex de OpenAI, con tu cuenta de ChatGPT. kelto no lee los chats de la propia aplicación ChatGPT.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>A través de Claude Code, con tu cuenta de Claude. kelto no lee los chats de %@ ni de Cowork.</numerusform>
            <numerusform>A través de Claude Code, con tu cuenta de Claude. kelto no lee los chats de %@ ni de Cowork.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Existe una línea de comandos oficial de Gemini con inicio de sesión de Google; kelto aún no se conecta a ella.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>Solo el uso semanal, leído de la aplicación Grok Bot mediante accesibilidad. Sin chat.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q tiene una línea de comandos oficial; kelto aún no se conecta a ella.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>Herramienta no instalada</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>Hay que iniciar sesión</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>Se necesita el acceso de «Accesibilidad»</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>Uso desde un archivo</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>Uso desde una orden</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>Chat por HTTP</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>Chat mediante una orden</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>Sin uso ni chat</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>Integrado en kelto</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>Añadido por ti</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>Solo en el navegador</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>Inicio de sesión</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>Uso</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto comprueba si la herramienta tiene la sesión iniciada y con qué cuenta, y la inicia.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>El notch muestra cuánto del límite se ha usado.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>Escribir con este proveedor en el notch.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>Las sesiones en curso en este equipo aparecen en el notch.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>Conectado</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>Estado no comprobado</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>Disponible: aún sin configurar</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>Próximamente</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>Configurado</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>Comprobando…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>Termina de iniciar sesión en el navegador…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>Añadido · no se puede comprobar la conexión</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>Aún sin configurar</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>A través de Claude Code (línea de comandos), con tu cuenta de Claude</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>A través de la línea de comandos Codex de OpenAI, con tu cuenta de ChatGPT</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Lee el uso semanal de la aplicación Grok Bot; necesita acceso de accesibilidad</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Otros usuarios pueden acceder al archivo de credenciales de Claude Code (chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>El archivo de credenciales de Claude Code no es un archivo normal tuyo (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>No se puede leer el archivo de credenciales de Claude Code (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code no tiene la sesión iniciada</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>Permite el acceso al inicio de sesión de Claude en Configuración → Permisos</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>La sesión de Claude Code caducó: %@</numerusform>
            <numerusform>La sesión de Claude Code caducó: %@</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>Acceso permitido. kelto puede leer los límites de Claude.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>Acceso permitido. Tu sesión de Claude Code ha caducado; vuelve a iniciar sesión con el proveedor.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>No se puede contactar con Anthropic</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>La sesión de Claude ha caducado</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic responde %lld</numerusform>
            <numerusform>Anthropic responde %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Límite alcanzado · libre desde %@</numerusform>
            <numerusform>Límite alcanzado · libre desde %@</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>de %@ en 5 horas</numerusform>
            <numerusform>de %@ en 5 horas</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>nada usado en 5 horas</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>en 5 horas · sin límite definido</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>sin sesión iniciada</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>libre desde </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>hasta </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>no conectado</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>sin datos de uso</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>sin límite de ventana</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>libre desde %@</numerusform>
            <numerusform>libre desde %@</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>iniciar sesión</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>permitir</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>libre</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>se reinicia %@</numerusform>
            <numerusform>se reinicia %@</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hasta %@</numerusform>
            <numerusform>hasta %@</numerusform>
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
            <numerusform>Se reinició %@</numerusform>
            <numerusform>Se reinició %@</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>aún no se ha leído el uso</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto no tiene acceso de accesibilidad</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>no se ha informado de uso</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>Límite alcanzado · sin hora de liberación</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>Hora de liberación alcanzada · actualizando los datos de uso</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Disponible de nuevo desde %@</numerusform>
            <numerusform>Disponible de nuevo desde %@</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>en cola</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>en curso</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>te espera</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>listo</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>error</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>cancelado</translation>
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
            <numerusform>%@: cancelado</numerusform>
            <numerusform>%@: cancelado</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ha terminado</numerusform>
            <numerusform>%@ ha terminado</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>Herramienta</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>Sin título</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>Notificación nueva</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>listo</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 está escribiendo</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>Salida de sonido</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>Adaptador de corriente conectado</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>Adaptador de corriente desconectado</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Bloq Mayús</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>Activado</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>Desactivado</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>Nada</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>Barras de agentes</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>Anillos de agentes</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>Agente principal %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>Anillo del agente principal</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>Próximo reinicio</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>Estado del chat</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>Hora</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>Fecha</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>Semana del año</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>Segunda zona horaria</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>Cuenta atrás</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>Progreso del día</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>Progreso del año</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>Amanecer/atardecer</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>Fase lunar</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>Próximo evento</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>Recordatorios</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>Marcadores</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>Texto propio</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>Batería</translation>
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
        <translation>Espacio libre en disco</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>Velocidad de red</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>Volumen</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>Tiempo activo</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>Idioma del teclado</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>Cámara y micro</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>Mantener despierto</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>Sin proyecto</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>ahora mismo</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Imagen %@ a las %@</numerusform>
            <numerusform>Imagen %@ a las %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>Tamaño de tarjeta</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>Tarjetas pequeñas</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>Tarjetas grandes</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>ahora mismo</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld min</numerusform>
            <numerusform>hace %lld min</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld h</numerusform>
            <numerusform>hace %lld h</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>ayer</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld día</numerusform>
            <numerusform>hace %lld días</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>Todas las notificaciones</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld por ciento</numerusform>
            <numerusform>%lld por ciento</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>Abre la notificación en su aplicación</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>Cerrar lista</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>Borrar todo</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>Notificaciones de otras aplicaciones</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mostrar %lld más</numerusform>
            <numerusform>Mostrar %lld más</numerusform>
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
        <translation>No hay notificaciones</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Abrir en %@</numerusform>
            <numerusform>Abrir en %@</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>Quitar de la lista de kelto: la notificación en sí se mantiene</translation>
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
        <translation>Notificación</translation>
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
        <translation>Inicio</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Página %lld</numerusform>
            <numerusform>Página %lld</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>Añadir página</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>Configuración</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>Quitar</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: mantener despierto</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>Sin límite</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15 minutos</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30 minutos</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1 hora</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 horas</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 horas</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ se reinicia %@</numerusform>
            <numerusform>%@ · %@ se reinicia %@</numerusform>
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
        <translation>Luna nueva</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>Media luna</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>Luna llena</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>Creciente</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>Menguante</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>desactivado</translation>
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
            <numerusform>Sem %lld</numerusform>
            <numerusform>Sem %lld</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Texto</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>Introduce un lugar en Configuración → Páginas y widgets</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>Amanecer</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>Atardecer</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>Soleado</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>Despejado</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>Mayormente soleado</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>Mayormente despejado</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>Parcialmente nublado</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>Niebla</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>Llovizna</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>Llovizna helada</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>Lluvia ligera</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>Lluvia</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>Lluvia intensa</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>Lluvia helada</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>Nieve</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>Cinarra</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>Chubascos</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>Chubascos de nieve</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>Tormenta</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>Tormenta con granizo</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>Nublado</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>Sin lugar definido</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>Cargando…</translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation>San Francisco</translation>
    </message>
    <message id="New York">
        <source></source>
        <translation>Nueva York</translation>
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
        <translation>Berlín</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>Estambul</translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation>Dubái</translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation>India</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>Singapur</translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation>Shanghái</translation>
    </message>
    <message id="Tokio">
        <source></source>
        <translation>Tokio</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>Sídney</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Abrir el marcador %@</numerusform>
            <numerusform>Abrir el marcador %@</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Introduce una dirección en Configuración → Páginas y widgets</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>ahora</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ha terminado y te espera</numerusform>
            <numerusform>%@ ha terminado y te espera</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld de %lld sesiones trabajando</numerusform>
            <numerusform>%lld de %lld sesiones trabajando</numerusform>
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
        <translation>Introduce un lugar en Configuración → Páginas y widgets</translation>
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
        <translation>hoy</translation>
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
            <numerusform>Quitar %@</numerusform>
            <numerusform>Quitar %@</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ a la izquierda</numerusform>
            <numerusform>%@ a la izquierda</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ a la derecha</numerusform>
            <numerusform>%@ a la derecha</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tamaño: %@</numerusform>
            <numerusform>Tamaño: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>A la página %lld</numerusform>
            <numerusform>A la página %lld</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>Arrastra para cambiar el tamaño</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Cambiar el tamaño de %@</numerusform>
            <numerusform>Cambiar el tamaño de %@</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Poner un widget aquí (%@)</numerusform>
            <numerusform>Poner un widget aquí (%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Espacio vacío, columna %lld, fila %lld</numerusform>
            <numerusform>Espacio vacío, columna %lld, fila %lld</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>Elegir widgets</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>Esta página está vacía</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>Listo</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>Editar widgets…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Arrastra para repartir el ancho entre %@ y %@</numerusform>
            <numerusform>Arrastra para repartir el ancho entre %@ y %@</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Límite entre %@ y %@</numerusform>
            <numerusform>Límite entre %@ y %@</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>Elegir un tamaño</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>Solo este tamaño</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tamaño %@</numerusform>
            <numerusform>Tamaño %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: así está ahora</numerusform>
            <numerusform>%@: así está ahora</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ como %2$@</numerusform>
            <numerusform>%1$@ como %2$@</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: no hay sitio en la fila</numerusform>
            <numerusform>%@: no hay sitio en la fila</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>Muestra lo que está en marcha: temporizador, agentes trabajando, música. Si no hay nada, lo elegido aquí.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>Automático</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>Añadir a la página</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: no hay sitio; primero quita o reduce un widget</numerusform>
            <numerusform>%@: no hay sitio; primero quita o reduce un widget</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>No hay sitio en esta página</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>Todos los widgets ya están colocados</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>Descartar</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>Aplicar</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>Mantener la página</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>Quitar página</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>Página nueva</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>No quedan páginas libres</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>Ya está solo</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>Suelta para abrir una página nueva con este widget</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>Aquí no cabe una página nueva</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ Predeterminado</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>Editar</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Quitar el indicador %@</numerusform>
            <numerusform>Quitar el indicador %@</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>Arrastra o haz clic: pequeño</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>Arrastra o haz clic: grande, todo el lateral</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Reducir %@</numerusform>
            <numerusform>Reducir %@</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ampliar %@</numerusform>
            <numerusform>Ampliar %@</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>Mantener la página</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>Eliminar página: confirma con ✓</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mantener la página %lld</numerusform>
            <numerusform>Mantener la página %lld</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Eliminar la página %lld</numerusform>
            <numerusform>Eliminar la página %lld</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code no tiene la sesión iniciada: haz clic en «iniciar sesión» en la pestaña Agentes.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>Sin respuesta tras 10 minutos</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code se ha cerrado (%d)</numerusform>
            <numerusform>Claude Code se ha cerrado (%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex no tiene la sesión iniciada: haz clic en «iniciar sesión» en la pestaña Agentes.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>Code</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>Elige primero una carpeta de proyecto existente para Code.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>Sin respuesta</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>No se encontró la CLI de Codex</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>No se encontró Claude Code</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>No se puede retomar este identificador de sesión.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>La carpeta del proyecto original ya no está disponible.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Instala la línea de comandos de %@ para responder aquí.</numerusform>
            <numerusform>Instala la línea de comandos de %@ para responder aquí.</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>Ya hay una respuesta en curso en este proyecto en kelto.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>Esta sesión se acaba de escribir en otro lugar. Podrás responder de nuevo tras un breve tiempo de espera.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>El inicio de sesión cambió o no está listo: revisa el proveedor.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>El chat se modificó en otro lugar mientras tanto. Vuelve a abrirlo.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>Sin respuesta tras 15 minutos</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>Sesión o carpeta de proyecto no válida</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>Respuesta de sesión no válida</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex se ha cerrado (%d)</numerusform>
            <numerusform>Codex se ha cerrado (%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Predeterminado</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>Muy alto</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>Máximo</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>Mínimo</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Carpeta en la que trabajará %@</numerusform>
            <numerusform>Carpeta en la que trabajará %@</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>Elegir</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No hay ningún chat descrito para %@</numerusform>
            <numerusform>No hay ningún chat descrito para %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>No se puede crear el archivo de respuesta para Codex.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Respuesta %lld</numerusform>
            <numerusform>Respuesta %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No accesible: %@</numerusform>
            <numerusform>No accesible: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>La respuesta es demasiado grande.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>tiempo de espera agotado</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dirección no válida: %@</numerusform>
            <numerusform>Dirección no válida: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>El token solo se envía por https o a este equipo: %@</numerusform>
            <numerusform>El token solo se envía por https o a este equipo: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sin respuesta (%d)</numerusform>
            <numerusform>Sin respuesta (%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>No hay ninguna orden descrita</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No se encontró %@</numerusform>
            <numerusform>No se encontró %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>Configurar proveedores</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>Aún no hay ningún agente conectado</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Conecta tu cuenta de Claude o Codex</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · desplaza para alternar entre ambos límites, 5 h y semana</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · haz clic</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · última lectura</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>Copiar</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>Copiar código</translation>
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
        <translation>Spotify no responde</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>Abre Spotify primero y vuelve a intentarlo.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Control de Spotify permitido.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>Anterior</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>Siguiente</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>Aleatorio: activado</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>Aleatorio: desactivado</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>Reproducir</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Abrir Spotify</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify no se está ejecutando</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify no está reproduciendo nada</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>Sin acceso</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>No se reproduce nada</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>Empezar un chat nuevo</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>Chat nuevo</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Predeterminado · %@</numerusform>
            <numerusform>Predeterminado · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>Esfuerzo</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>Otra carpeta…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>Chat: solo conversación, sin herramientas</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>Code: trabaja en la carpeta del proyecto, puede cambiar archivos</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Herramienta: %@</numerusform>
            <numerusform>Herramienta: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>Continuar en el proyecto…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>Enviar respuesta</translation>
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
        <translation>, en curso</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>Todas las sesiones</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · desde la terminal</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · desde la %@</numerusform>
            <numerusform> · desde la %@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>aplicación Codex</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>aplicación Claude</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ está trabajando…</numerusform>
            <numerusform>%@ está trabajando…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>Cambiar a esta sesión</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@ en %@, </numerusform>
            <numerusform>%@, %@ en %@, </numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation>trabajando</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>esperando</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>Ninguna sesión</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld trabajando</numerusform>
            <numerusform>%lld trabajando</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>todas esperando</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sesiones: %lld, </numerusform>
            <numerusform>Sesiones: %lld, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>Sesión</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ en %@ · </numerusform>
            <numerusform>%@ en %@ · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>Abrir en el chat</translation>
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
        <translation>Inicia Claude Code o Codex en una terminal</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>Chat actual</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>Todo</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>Todos los proyectos</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>Actualizar chats</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>Falta la carpeta del proyecto o el chat sigue trabajando. Compruébalo primero.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>Leyendo chats…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>No hay chats locales</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code y Codex · Puedes empezar chats nuevos directamente aquí.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>Todos los chats</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>Trabajar en un proyecto</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>Code puede cambiar archivos del proyecto elegido.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>Sin proyecto · solo conversación</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>Otra carpeta de proyecto…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>Carpeta del proyecto</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>En vivo · %d</numerusform>
            <numerusform>En vivo · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>Mostrar chats recientes</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>Mostrar sesiones activas</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>El chat funciona con tu cuenta</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ está escribiendo…</numerusform>
            <numerusform>%@ está escribiendo…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mensaje para %@…</numerusform>
            <numerusform>Mensaje para %@…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Chat nuevo con %@</numerusform>
            <numerusform>Chat nuevo con %@</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>Ajusta arriba el modelo, el esfuerzo y el modo.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>Empieza a escribir abajo: Intro envía.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>Enviar mensaje</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>No conectado</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>No se encontró ningún accesorio con servicio de batería público</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>Buscando accesorios con servicio de batería…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>Conectando el accesorio…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth no disponible</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>Accesorio desconectado. El último nivel sigue visible con su hora.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>Nivel de batería recibido</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>El servicio de enlace con el teléfono no está accesible</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>Desconectado. Vuelve a emparejar para actualizar.</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Conectado a %@</numerusform>
            <numerusform>Conectado a %@</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… recortado: el mensaje era demasiado largo para guardarlo entero.</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>Dos grandes, uno al lado del otro</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>Tres en fila, dos filas</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ caracteres</numerusform>
            <numerusform>%@ caracteres</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld línea</numerusform>
            <numerusform>%lld líneas</numerusform>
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
        <translation>fijado</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Enlace</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>Color</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>Imagen</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>Silenciado</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>Brillo</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>Claro</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>Oscuro</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>Dejar vacío</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>Cada agente como una barra de su color</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>Cada agente como un anillo</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>Límite del agente principal</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>El agente principal como anillo</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>Cuándo se reinicia el límite más ajustado</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>Sesiones trabajando, en verde al terminar</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>Un punto mientras hay una conversación en curso</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>Horas y minutos</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>Día de la semana y día</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>Semana del año ISO</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>La hora en otro lugar</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>Días hasta una fecha</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>Temporizador de enfoque mientras está en marcha</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>Cuánto del día ha pasado</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>Cuánto del año ha pasado</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>Próximo amanecer o atardecer</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>Fase lunar de hoy</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>Minutos hasta el evento</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>Recordatorios pendientes</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>Un sitio web, un clic</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>Carátula mientras suena música</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>Una palabra, un emoji</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>Carga, en rojo por debajo del 20 %</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>Carga del procesador</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>Memoria en uso</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>Espacio libre</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>Descarga por segundo</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>Volumen de salida</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>Desde el último reinicio del sistema</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>ES, EN…</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>Se ilumina cuando está bloqueado</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>Verde/naranja cuando se usa</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>Número de archivos en el estante</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>Número de elementos copiados</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>Una taza en un anillo mientras el equipo se mantiene despierto</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>Tiempo</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>Día y mundo</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>Equipo</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: «%@» no es un campo conocido</numerusform>
            <numerusform>%@: «%@» no es un campo conocido</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: no se encontró la orden «%@»</numerusform>
            <numerusform>%@: no se encontró la orden «%@»</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>El servidor no responde con HTTP.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>La dirección redirige a %@; el chat no sigue redirecciones.</numerusform>
            <numerusform>La dirección redirige a %@; el chat no sigue redirecciones.</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>El servidor responde (HTTP %lld).</numerusform>
            <numerusform>El servidor responde (HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>El servidor no responde: se detuvo tras %lld s.</numerusform>
            <numerusform>El servidor no responde: se detuvo tras %lld s.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>La respuesta del servidor supera los %lld KB: se detuvo.</numerusform>
            <numerusform>La respuesta del servidor supera los %lld KB: se detuvo.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No se puede acceder al servidor: %@</numerusform>
            <numerusform>No se puede acceder al servidor: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>Falta el archivo de uso.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>El archivo de uso no existe (aún): kelto lo leerá en cuanto esté.</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>Orden de uso</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>Orden de chat</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>Orden para retomar</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>Falta un nombre.</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>Ni uso ni chat: el proveedor no podría hacer nada en kelto.</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Falta %@.</numerusform>
            <numerusform>Falta %@.</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ inicia %@</numerusform>
            <numerusform>%@ inicia %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>«%@» no es un programa ejecutable en este equipo.</numerusform>
            <numerusform>«%@» no es un programa ejecutable en este equipo.</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ necesita {message} para tu mensaje.</numerusform>
            <numerusform>%@ necesita {message} para tu mensaje.</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>La dirección no es una URL válida.</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>Solo https; sin cifrar (http) solo hacia este equipo.</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>El chat va a %@</numerusform>
            <numerusform>El chat va a %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>No se pudo leer el uso (no es JSON).</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>El uso no tiene «windows»: el notch no mostrará ninguna barra.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Uso leído: %lld ventana</numerusform>
            <numerusform>Uso leído: %lld ventanas</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>Desde un archivo</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>Desde una orden</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>Ninguno</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>Orden</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>Sin chat</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>Aún no hay ningún proveedor configurado</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>A %@ todavía le falta algo</numerusform>
            <numerusform>A %@ todavía le falta algo</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>Los proveedores de IA con los que trabaja kelto, integrados o añadidos por ti, con lo que puede hacer cada uno.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>Cómo se inicia kelto y dónde encontrar la configuración.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>El idioma de kelto. De forma predeterminada, la aplicación está en inglés.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>Cómo se ve el notch abierto: negro, Liquid Glass o vidrio ahumado.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>Dónde se sitúa el notch y cómo reacciona al puntero.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>Lo que hay a la izquierda y a la derecha del notch, cerrado y abierto.</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>Qué páginas tiene el notch abierto y qué necesitan sus widgets.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>La burbuja que sale del notch cuando llega una notificación.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Atajos, %@ + números y deslizar.</numerusform>
            <numerusform>Atajos, %@ + números y deslizar.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>Qué límites muestra el notch, de dónde vienen y cada cuánto se vuelven a leer.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>Con qué agente habla el chat del notch.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>Archivos que arrastras al notch, para más tarde.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>Lo que copias, como lista en el notch: texto e imágenes.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>Niveles de batería de tu teléfono y de los accesorios compatibles.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>Lo que kelto necesita del escritorio, dónde guarda sus registros y volver a empezar.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>Versión y contexto.</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>Notch</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>Contenido</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>Como JPEG</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>Como PNG</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>Como HEIC</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>Reducir</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>Quitar ubicación</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>Quitar fondo</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>Reconocer texto</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>En un solo PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>Comprimir</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>Convirtiendo…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>Reduciendo…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>Quitando ubicación…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>Recortando…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>Leyendo texto…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>Creando PDF…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>Comprimiendo…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No se puede escribir %@</numerusform>
            <numerusform>No se puede escribir %@</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ya es menor de %@ px</numerusform>
            <numerusform>ya es menor de %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>no es una imagen</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>no se encontró ningún motivo</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>no se encontró texto</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>ilegible</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>ni imagen ni PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>ningún archivo legible</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>Cancelado</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Texto copiado (%lld línea)</numerusform>
            <numerusform>Texto copiado (%lld líneas)</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 archivo nuevo</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld archivo nuevo</numerusform>
            <numerusform>%lld archivos nuevos</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld omitido%@</numerusform>
            <numerusform>%lld omitidos%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>Nada que hacer</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>sin ubicación</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Formato</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>Un archivo ya no está disponible o kelto no tiene permiso para acceder a él.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>No se pudieron guardar todos los archivos en el estante. Comprueba que sigan disponibles y que kelto pueda acceder a ellos.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>En el estante: «%@» no espera, ya hay una acción en curso</numerusform>
            <numerusform>En el estante: «%@» no espera, ya hay una acción en curso</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld página</numerusform>
            <numerusform>%lld páginas</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Estante (%lld archivo)</numerusform>
            <numerusform>Estante (%lld archivos)</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>Te damos la bienvenida a kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>Usar el notch</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>¿Qué proveedores usas?</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Conectar Claude de forma segura</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>Comprobar la conexión</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>Tus widgets, tus permisos</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>Faltan las herramientas de imagen</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>Haz clic otra vez para borrar todas las entradas, también las fijadas</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>Borrar todas las entradas</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>Borrar de verdad todas las entradas</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>Vaciar lista</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>¿Seguro?</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>Ver en grande</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>Leer completo</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>Desfijar</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>Fijar: se queda arriba y nunca se quita</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>Quitar de la lista</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>Copia la entrada</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>Fijar</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>Abrir</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>Imagen demasiado grande</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>Buscar texto o aplicación</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>Buscar en lo copiado</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No se encontró nada para «%@»</numerusform>
            <numerusform>No se encontró nada para «%@»</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>El historial del portapapeles está desactivado</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>Aún no se ha copiado nada</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>Configuración → Portapapeles</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>Para que los gestos lleguen al notch abierto.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>Accesibilidad</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto usa el bus de accesibilidad del escritorio (AT-SPI) para deslizar lateralmente de forma fiable, algunos atajos y los controles del sistema. El uso de Grok y el widget opcional de notificaciones también lo necesitan.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>Sin él puedes seguir usando kelto y cambiar de página con clics. Los gestos y las funciones mencionadas pueden quedar limitados.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>Actívalo solo si quieres estas funciones. Puedes desactivarlo más tarde en la configuración de tu escritorio.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>Este escritorio no ofrece bus de accesibilidad (AT-SPI).</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>Permitido</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>Aún no permitido</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>Ver en la configuración del sistema…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>Abrir la configuración de accesibilidad…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>Activa allí la accesibilidad y vuelve a esta ventana.</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>Activar la accesibilidad</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>Activa el bus de accesibilidad (AT-SPI) de esta sesión.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>Configurar</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>Nada que comprobar.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>Volver a comprobar</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>Elige lo que tienes: no tienes que conectarlo todo y puedes añadir más después.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>Más proveedores: próximamente o solo en el navegador</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>No elegiste Claude. Los proveedores que elegiste no necesitan acceso al inicio de sesión de Claude.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>Chats y proyectos locales</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>Para Codex y Claude Code, kelto lee el estado de inicio de sesión local, los registros de uso y las sesiones de cada herramienta. Cuando continúas un chat, tu mensaje va a través de la herramienta elegida a su proveedor.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto solo lee las carpetas de los proyectos que abres en él; no hay que configurar ningún acceso general a tus archivos.</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · Inicio de sesión</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Para obtener los límites de 5 horas y semanales de Claude, kelto lee el inicio de sesión de Claude Code: el elemento «Claude Code-credentials» de tu depósito de claves (Secret Service) o, si no, el propio archivo de credenciales de Claude Code. El inicio de sesión se usa para la consulta a Anthropic; kelto no guarda ninguna copia.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto lee el inicio de sesión igual que el propio Claude Code. Das tu consentimiento una vez aquí y se mantiene. Sin él, los límites exactos de Claude no están disponibles.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Permitir el acceso al inicio de sesión de Claude</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>Leyendo el inicio de sesión…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>Mueve el puntero a la pestaña de la parte superior de la pantalla para abrir kelto.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>Puedes volver a encontrar esta configuración en cualquier momento en Configuración → Proveedores → «Mostrar configuración inicial».</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>Puedes conceder los permisos que falten más tarde en Configuración → Permisos. Tus elecciones se mantienen al actualizar kelto.</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>No responde ningún servicio de calendario (Evolution Data Server). Puedes continuar de todos modos.</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Cuando una tarea de Claude Code o Codex termina, falla o se detiene, tu escritorio puede avisarte, incluso con el notch cerrado. Un clic la abre en el notch.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>Avisar de las tareas terminadas</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>Permitir notificaciones…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>Notificaciones del escritorio permitidas</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>No responde ningún servicio de notificaciones (org.freedesktop.Notifications). Puedes continuar de todos modos.</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Paso %lld de %lld</numerusform>
            <numerusform>Paso %lld de %lld</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>Omitir</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>Instalar…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>Permitir…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>Iniciar sesión en la terminal…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>Abrir la página de inicio de sesión</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>Esperando el inicio de sesión en la terminal…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>Ningún proveedor elegido: puedes usar kelto así y añadir uno más tarde en Configuración → Proveedores.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>Al iniciar sesión se ejecuta el inicio de sesión de la propia herramienta en tu terminal, que abre la página del proveedor en el navegador. Después, kelto lee con qué cuenta ha iniciado sesión la herramienta.</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto muestra tus proveedores de IA en el notch.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>Cuánto queda del límite</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>Chat y tus sesiones de Claude Code y Codex: continúalas donde el proveedor lo permita</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>Una notificación cuando termina una tarea</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>Tú decides sobre cada acceso</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>Primero explicamos el propósito. Tú concedes cada permiso en tu escritorio. Puedes omitir cualquier paso.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>Tu inicio de sesión de IA se queda con el proveedor. Para Claude, tu depósito de claves puede pedirte su contraseña; solo la escribes en el diálogo del propio depósito de claves.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>No se leen chats de navegadores ni de aplicaciones web. Lo que un proveedor no ofrece oficialmente, kelto lo muestra como «no disponible».</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>Una suscripción no incluye automáticamente el uso de la API. Cuando haga falta una clave de API, kelto te lo dirá antes.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>No disponible en este sistema.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>Solo los necesitas para los widgets a los que pertenecen. No tienes que configurarlos ahora.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>Muestra tus eventos de hoy y mañana, leídos de los calendarios de tu escritorio (Evolution Data Server). El widget de calendario lee tus eventos y no crea ninguno.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>Solicitar acceso al calendario…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>Abrir la configuración del calendario…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>Muestra las tareas pendientes, las marca como hechas al hacer clic y puede añadir otras nuevas. Para ello, kelto lee y escribe tus listas de tareas.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>Solicitar acceso a las listas de tareas…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>Abrir la configuración de las listas de tareas…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · Control</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>Lee la pista en reproducción y controla la reproducción en este equipo. Abre Spotify primero. La conexión usa la interfaz de reproductor multimedia de Spotify; no abre el acceso a ninguna otra aplicación.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Conectar Spotify…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>Portapapeles y estante</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>El portapapeles solo registra lo que copias si activas el historial. Las entradas se quedan en este equipo; puedes excluir aplicaciones en la configuración.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>Activar el historial del portapapeles</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>El estante acoge los archivos que arrastras a él o que eliges.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>kelto muestra la batería de este equipo sin ningún permiso. Los accesorios se leen por Bluetooth; un teléfono necesita un emparejamiento confirmado (KDE Connect); no basta con estar cerca.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Bluetooth y la red local solo se usan cuando configuras los dispositivos. No todos los accesorios informan de su batería.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>Este widget opcional muestra las notificaciones que publican otras aplicaciones. Los nombres de las aplicaciones y las vistas previas se quedan en este equipo durante la sesión actual. Actívalo más tarde en Configuración → Notificaciones; allí puedes ocultar las vistas previas.</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>Notch abierto</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>kelto dibuja él mismo los diseños de vidrio; los colores de detrás no se transparentan, el vidrio solo lleva el color elegido. Cerrado, el notch es negro en todos los diseños.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>Color del vidrio</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>Color de fondo</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>El fondo se aplica a esta vista previa de Rezir.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>Tarjeta</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>«Como el sistema» sigue el ajuste del escritorio para reducir las animaciones.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>Sombra bajo la tarjeta</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>Separa la tarjeta abierta de la ventana de detrás.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>Animaciones</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>«Siempre reducido» sustituye los rebotes por fundidos cortos.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>Apariencia de la configuración</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>«Como el sistema» sigue el estilo claro u oscuro del escritorio.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>Esta ventana</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>El notch siempre dibuja su contenido claro sobre oscuro.</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>Chats y sesiones muestra los historiales locales de Claude Code y Codex. Puedes continuarlos directamente o empezar de nuevo en el proyecto. Code puede cambiar archivos del proyecto; el proveedor sigue comprobando los permisos adicionales. Los chats del navegador no forman parte de estos historiales locales.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>Proveedores…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>Aún no hay ningún proveedor con chat</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>Configura uno y podrás escribirle desde el notch.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>Chatear con</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>Tus propios proveedores con chat aparecen aquí automáticamente.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>Recordar el chat abierto</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>Al volver, el mismo chat sigue abierto. Si no, vuelves a ver los chats y proyectos recientes. Los borradores se conservan.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. También en el notch, junto a la búsqueda.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>Desactivado hasta que lo actives. Lo que los gestores de contraseñas marcan como oculto nunca llega a la lista. Una contraseña que escribes y copias tú no lleva esa marca; por eso el interruptor empieza desactivado.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>Recordar lo copiado</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>Texto de cualquier tipo (enlaces, fragmentos, números) e imágenes copiadas, también capturas de pantalla.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>Acceso al contenido copiado</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>Libre: el escritorio no lo pide</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>Vaciar</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>Recordados</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>Lista</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>Lo más reciente primero, los fijados arriba del todo: no cuentan para el máximo y nunca se quitan solos. En el notch: escribir busca, ↑ ↓ selecciona, ⏎ copia, Espacio despliega una tarjeta. Se guarda solo en este equipo, en «~/.local/share/kelto».</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld entrada</numerusform>
            <numerusform>%lld entradas</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>Como máximo</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>Hasta que la lista esté llena</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 día</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 días</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 días</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>Conservar</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>Tarjetas</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>No recordar nunca de</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>Lo que copias en estas aplicaciones ni siquiera se lee. Los gestores de contraseñas están aquí desde el principio.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto reconoce la aplicación por el proceso de la ventana activa. Las ventanas de aplicaciones Wayland y las aplicaciones de Flatpak no se pueden identificar así: esta lista no detiene lo que se copia en ellas.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>Añadir aplicación…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>Nada todavía</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>¿Vaciar la lista?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>Se borran todas las entradas e imágenes recordadas, también las fijadas.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, el personaje de kelto</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>con Rix</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Versión %@ (%@)</numerusform>
            <numerusform>Versión %@ (%@)</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>El notch como indicador para tus agentes de IA: cuánto les queda a Claude, Codex y Grok, además de estante, portapapeles, Spotify y un chat.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detalles</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Versión</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>Compilación</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>Iniciar al entrar en la sesión</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto no tiene icono en el dock ni ventana: el notch es la aplicación.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>No se pudo crear la entrada de inicio automático.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>No se pudo quitar la entrada de inicio automático.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>Acceso a la configuración</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>Uno de los dos accesos siempre está activo. Abrir kelto de nuevo (desde el menú de aplicaciones) también muestra esta ventana.</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>Icono en el área de estado</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>Un clic en él abre la configuración.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>Engranaje en el notch abierto</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>En el extremo derecho de la barra bajo la tarjeta.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>Salir</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>El notch desaparece hasta que kelto se vuelva a iniciar.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>La elección solo se aplica a kelto. El inglés es el idioma predeterminado.</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>No se pudo reiniciar kelto. Cierra la aplicación y vuelve a abrirla.</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>Reinicia kelto para usar el idioma elegido en todas partes.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>Reiniciar kelto</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>Quitar el atajo</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Otro programa ya usa %@. Se mantiene el atajo anterior.</numerusform>
            <numerusform>Otro programa ya usa %@. Se mantiene el atajo anterior.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ no existe en este teclado. Se mantiene el atajo anterior.</numerusform>
            <numerusform>%@ no existe en este teclado. Se mantiene el atajo anterior.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>Esta sesión no concede atajos globales. Se mantiene el atajo anterior.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>Pulsa las teclas…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>Grabar</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>Atajo de teclado</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>Abierta así, la tarjeta se queda abierta hasta que vuelvas a pulsar el atajo, pulses Escape o hagas clic en otro sitio.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>Abrir y cerrar el notch</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>En cualquier aplicación, sin permiso.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>En el notch abierto</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ muestra números, %@ … %@ salta a la página</numerusform>
            <numerusform>%@ muestra números, %@ … %@ salta a la página</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mientras mantienes %@, el notch toma el teclado sin apartar la aplicación de delante. Necesita el bus de accesibilidad.</numerusform>
            <numerusform>Mientras mantienes %@, el notch toma el teclado sin apartar la aplicación de delante. Necesita el bus de accesibilidad.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>Panel táctil y ratón</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>Deslizar lateralmente pasa páginas</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>Dos dedos a la izquierda o a la derecha sobre la tarjeta abierta.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>Sensibilidad</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>Cuánto hay que arrastrar la página siguiente: Baja un tercio, Media un cuarto, Alta un séptimo. Un gesto enérgico siempre basta.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>Arriba y abajo alterna entre 5 horas y semana</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>En una página con el widget de agentes, para todos los agentes a la vez.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>Aún no solicitado</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>No se puede contactar con ningún servicio de notificaciones</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>El bus de sesión no deja escuchar a kelto</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>No hay bus de sesión que escuchar</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>No se pueden observar las notificaciones</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>Escuchando avisos nuevos</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>Burbuja</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>Tamaño</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>Grande es una vez y media Mediano; Pequeño, un tercio más pequeño. El texto y el símbolo crecen con él.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>Tareas</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code y Codex: terminado, error o cancelado, como notificación del escritorio, cada una solo una vez.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>Notificaciones del escritorio</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>Permitir…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>Otras aplicaciones</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>Para ello, kelto escucha en el bus de sesión las notificaciones que los programas envían al servicio de notificaciones. El aviso del escritorio sigue apareciendo como siempre. No se guarda ni se registra nada; la lista solo vive en la memoria.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>Mostrar notificaciones de otras aplicaciones</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>Los avisos de mensajes, correo, calendario… aparecen entonces como burbuja bajo el notch en lugar de arriba a la derecha. Un clic abre la notificación en su aplicación; el símbolo de pila muestra las últimas.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Estado</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>Ocultar el texto de vista previa</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>Entonces kelto solo muestra de qué aplicación vino una notificación.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Borrar</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>Vistas</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld en esta sesión</numerusform>
            <numerusform>%lld en esta sesión</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>vacío</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mover la página %lld a la izquierda</numerusform>
            <numerusform>Mover la página %lld a la izquierda</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mover la página %lld a la derecha</numerusform>
            <numerusform>Mover la página %lld a la derecha</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>Mover a la derecha</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Quitar la página %lld</numerusform>
            <numerusform>Quitar la página %lld</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>Páginas</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>De arriba abajo aquí es de izquierda a derecha en el notch; el número es el dígito con %@. Qué widgets hay en una página se cambia en el propio notch: con «Editar widgets…» en el menú contextual de la página, con «Elegir widgets» en una página vacía o con la acción «Editar página» de su pestaña para lectores de pantalla. Siempre queda una página.</numerusform>
            <numerusform>De arriba abajo aquí es de izquierda a derecha en el notch; el número es el dígito con %@. Qué widgets hay en una página se cambia en el propio notch: con «Editar widgets…» en el menú contextual de la página, con «Elegir widgets» en una página vacía o con la acción «Editar página» de su pestaña para lectores de pantalla. Siempre queda una página.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>Al abrir</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>La tarjeta se abre con</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>Ir al estante si contiene archivos</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>Restablecer</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>Restablecer las páginas predeterminadas</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>Una página con temporizador y música. El estante, el portapapeles y el chat conservan su contenido.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>Si no, se aplica la elección de arriba.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>Para ello, el estante debe estar como widget en una página.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>Datos para los widgets</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>Se aplica en las páginas y junto al notch. El clima y el sol vienen de Open-Meteo (sin cuenta), actualizados cada 30 minutos. Los eventos y recordatorios piden acceso una vez, al mostrarse por primera vez.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>p. ej., Madrid</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>Lugar para el clima y el sol</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>p. ej., %@</numerusform>
            <numerusform>p. ej., %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>p. ej., Vacaciones</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>Cuenta atrás hasta</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>p. ej., 🚀 o Enfoque</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>Permisos</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>El escritorio Linux no tiene permisos para esto como otros sistemas: un servicio está en marcha y activado, o no lo está. kelto solo pregunta cuando una función lo necesita.</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>Activar</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>El bus de accesibilidad del escritorio (AT-SPI): para los dígitos con %@, los controles del sistema y la lectura de otras ventanas.</numerusform>
            <numerusform>El bus de accesibilidad del escritorio (AT-SPI): para los dígitos con %@, los controles del sistema y la lectura de otras ventanas.</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>Calendarios y recordatorios</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: eventos y tareas para los widgets.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>Depósito de claves</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>El Secret Service del escritorio: claves de API de tus propios proveedores.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>Escucha en el bus de sesión las notificaciones que envían los programas.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>Lee los títulos y controla la reproducción mediante la interfaz de reproductores del escritorio (MPRIS); no hace falta ningún permiso, solo que Spotify esté abierto.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>Abrir la introducción a todos los permisos…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>no disponible</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>activado</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>accesible</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>no responde</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>escuchando</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>Carpetas</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>Registros de diagnóstico</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt y grok-usage.txt, las últimas 20 líneas de cada uno.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>Proveedores propios</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>Un archivo JSON por proveedor.</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>Volver a empezar</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>Restablecer…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>¿Restablecer toda la configuración?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>Esto no se puede deshacer.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>Toda la configuración</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>Ubicación, páginas, apariencia, gestos, atajos. El estante, el portapapeles, los chats y los inicios de sesión se mantienen.</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>Puntero</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>Entrar por el lateral abre al instante</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>Si el puntero llega por el borde a través de la barra superior, el notch no espera.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>El puntero atraviesa el notch</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>El puntero saltaría por encima del notch. kelto lo guía a través de forma invisible: la pantalla parece continua.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>Respuesta háptica</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>Un clic suave en el panel táctil al abrir, pasar página y encajar, si el panel táctil lo admite.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>Abrir tras</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>Más corto se siente más rápido, pero también abre al pasar por encima. Predeterminado: 0,12 s.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> segundos</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>Mostrado en el notch</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>Las pantallas cuyo volumen o brillo kelto no puede ajustar mantienen el indicador propio del escritorio. Se omite el sonido de clic del volumen.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>Volumen y brillo en el notch</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>No disponible</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>Mostrar una nueva salida de sonido</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>Auriculares conectados, altavoces elegidos: el notch nombra brevemente el nuevo dispositivo.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>Mostrar la conexión del adaptador de corriente</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Mostrar los cambios de Bloq Mayús</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Las teclas muestran su nivel como barra en el notch, en los mismos 16 pasos (más finos con %@).</numerusform>
            <numerusform>Las teclas muestran su nivel como barra en el notch, en los mismos 16 pasos (más finos con %@).</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>Otro programa usa estas teclas: se mantiene su indicador.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>Esta sesión no deja que ningún programa tome las teclas: se mantiene el indicador del sistema.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>Otro programa usa algunas de las teclas: para ellas se mantiene su indicador.</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>Privacidad</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>Ocultar al compartir pantalla</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>En videollamadas, al compartir pantalla y en grabaciones, los demás no ven el notch.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>Ubicación</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>Presentación</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>Automático usa una isla independiente en pantallas sin hueco de cámara. Las páginas, el estante y los controles siguen siendo los mismos.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>Posición</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>«Arriba en el centro» se ajusta a un hueco de cámara real; en otros lugares es una pestaña que se abre a la misma tarjeta.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>Pantalla principal</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>Pantalla</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>Donde el puntero lo abre</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>Anchura</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>Profundidad</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>La profundidad se cuenta desde el borde de la pantalla. Menos significa que el puntero tiene que llegar al borde, lo que no ocurre al pasar por encima.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>Todo el notch dibujado: el hueco de la cámara y los laterales junto a él. Abierta, toda la tarjeta sigue siendo sensible para que no se cierre mientras lees.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>Zona de activación</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld de %lld × %lld puntos</numerusform>
            <numerusform>%lld × %lld de %lld × %lld puntos</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (dibujado más pequeño)</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>Proveedor personalizado…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>Iniciar sesión con otra cuenta</translation>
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
        <translation>Añadir</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>Añadir proveedor o cuenta</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>Aún no hay nada descrito</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Puede: %@</numerusform>
            <numerusform>Puede: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>Catálogo de proveedores</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld proveedores de IA conocidos y lo que kelto puede hacer con cada uno.</numerusform>
            <numerusform>%lld proveedores de IA conocidos y lo que kelto puede hacer con cada uno.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>«Solo en el navegador» abre la página del proveedor: el chat y las tareas no están disponibles en kelto para él. Con una línea de comandos o una interfaz HTTP puedes añadir uno de ellos como proveedor personalizado; una clave de API suele facturarse aparte de la suscripción.</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>Avanzado</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: línea %lld</numerusform>
            <numerusform>%@: línea %lld</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>El proveedor se cargó; esta parte no tiene efecto.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>El archivo no se cargó. Revisa los corchetes y las comillas; solo son obligatorios «id» y «name».</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>Archivos de proveedores</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>Un archivo JSON por proveedor: «Añadir proveedor» lo crea por ti.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>Abrir carpeta</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>Recargar</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>Formato del archivo</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>El uso viene de un archivo o de la salida de una orden: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. El chat, mediante una orden ({message} y {session} se rellenan) o por HTTP. Las claves van en el depósito de claves, no en el archivo.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>Crear un ejemplo en la carpeta</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Más sobre %@</numerusform>
            <numerusform>Más sobre %@</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>La clave está guardada en texto plano en el archivo.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>Mover al depósito de claves</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>Dejar de mostrar en kelto</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>Mostrar el archivo en el gestor de archivos</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>Quitar…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>En la terminal</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>Abrir página</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>¿Quitar «%@»?</numerusform>
            <numerusform>¿Quitar «%@»?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>El archivo va a la papelera; una clave guardada se quita del depósito de claves.</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto trabaja con tus proveedores de IA</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>Cuánto queda del límite, de un vistazo en el notch</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>Pregunta rápido sin cambiar de aplicación</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Sesiones en curso de Claude Code y Codex</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>Elige abajo un proveedor que uses o añade uno propio. El temporizador, la música, el estante y el portapapeles también funcionan sin ningún proveedor.</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>En kelto</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>«Configurado» significa que kelto acaba de comprobar el inicio de sesión. Claude Code y la línea de comandos de Codex mantienen cada uno una cuenta con sesión iniciada; si inicias sesión con otra, obtiene su propio chat y sus propias cifras, y las de la primera vuelven cuando cambias de nuevo.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>Más proveedores</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>Proveedor personalizado</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>Para un servicio con línea de comandos o interfaz HTTP: uso, chat o ambos.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>Añadir proveedor…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>Configuración inicial</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>Los pasos del primer inicio: elegir proveedores, iniciar sesión, comprobar, notificaciones.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>Mostrar configuración inicial</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>Color de la barra</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} se sustituye por tu mensaje, {session} por la sesión que devuelve la orden. kelto ejecuta la orden directamente, sin shell.</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>La clave va al depósito de claves del Secret Service, nunca al archivo. Una clave de API suele facturarla el proveedor aparte de la suscripción; kelto no muestra costes por ello.</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>Sin chat, el proveedor solo aparece con su uso.</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>Añadir proveedor</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>Comprobación</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>Para un servicio con línea de comandos o interfaz HTTP. kelto comprueba los datos antes de guardarlos.</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nombre</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>p. ej., Mi agente</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>Aplicación (ID de aplicación, opcional)</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>p. ej., com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>La aplicación aporta el icono y se abre con un clic en el notch.</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>Archivo</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>Elegir…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>mi-agente usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>Se espera {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Sin uso, el notch no muestra ninguna barra para este proveedor.</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>mi-agente ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>Retomar (opcional)</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>mi-agente ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>Dirección</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>Clave de API (opcional)</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>Campo de respuesta</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>Campo de sesión (opcional)</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>Comprobar</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>Tres grandes, uno al lado del otro.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>Cinco, uno al lado del otro.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Arrastra archivos al notch: crece mientras arrastras y abre el estante. Cada archivo se copia dentro y conserva su nombre. Sácalos arrastrándolos como copia a cualquier ventana; después, la tarjeta sigue abierta hasta que hagas clic en otro sitio. Clic selecciona, %@ y %@ seleccionan más, arrastrar sobre un espacio vacío traza un lazo, doble clic abre.</numerusform>
            <numerusform>Arrastra archivos al notch: crece mientras arrastras y abre el estante. Cada archivo se copia dentro y conserva su nombre. Sácalos arrastrándolos como copia a cualquier ventana; después, la tarjeta sigue abierta hasta que hagas clic en otro sitio. Clic selecciona, %@ y %@ seleccionan más, arrastrar sobre un espacio vacío traza un lazo, doble clic abre.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>No hay archivos</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld archivo</numerusform>
            <numerusform>%lld archivos</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld archivo</numerusform>
            <numerusform>%lld archivos</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>En el estante</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>Mosaico</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>Guardar también en el estante las imágenes copiadas</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>Llegan al portapapeles de todos modos; así también quedan aquí como archivo.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>¿Vaciar el estante?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>Los archivos del estante van a la papelera. Los originales se quedan donde estaban.</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Volver a permitir %@</numerusform>
            <numerusform>Volver a permitir %@</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No mostrar nunca %@ automáticamente</numerusform>
            <numerusform>No mostrar nunca %@ automáticamente</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>Estado</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>Cerrado</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>Abierto</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Sitio</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>Exterior</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>Interior, junto al notch</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>Muestra lo que está en marcha: temporizador, agentes trabajando, Spotify. Si no hay nada, aquí aparece el símbolo de abajo.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>No mostrar nunca automáticamente</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>Grande: todo el lateral</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>Forma del notch cerrado</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>Anchura de los laterales</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>Mostrar a la derecha los archivos soltados y las respuestas del chat</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>Un momento; después vuelve el símbolo elegido.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>Haz clic en un lateral para configurarlo. También funciona en el notch: mantén pulsado, luego la esquina cambia el tamaño, «+» añade otro, «−» lo quita.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>Haz clic en un lateral para configurarlo.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>izquierdo</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>derecho</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>cerrado</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>abierto, interior</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>abierto</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Lateral %1$@, %2$@</numerusform>
            <numerusform>Lateral %1$@, %2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>Uno grande en lugar de dos pequeños; para la música, con carátula, título y artista.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>Solo funciona con un indicador: pon el sitio interior en «Nada» y habrá espacio.</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Lateral %1$@: %2$@%3$@</numerusform>
            <numerusform>Lateral %1$@: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>Indicador</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>Colores de las barras: Claude rojo, Codex azul, Grok blanco, tus propios proveedores en su color.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>Configura uno primero y luego habrá algo que elegir aquí.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>Proveedor principal</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>Aparece primero en las barras del notch cerrado.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>Las barras y la tarjeta muestran</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>Predeterminado: ambos límites juntos. El notch cerrado muestra el límite más ajustado. Grok solo muestra su límite semanal.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>Actualización</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>La consulta de uso de Claude se limita si se hace con demasiada frecuencia: por debajo de 30 segundos rara vez compensa.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>Abierto, cada</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>Cerrado, cada</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>Actualizar ahora</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>Volver a leer ahora</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>Los intervalos se aplican a partir de la próxima apertura o cierre.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>De dónde vienen las cifras</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>Solo se leen cifras y marcas de tiempo. El contenido de las conversaciones de los registros no se analiza y nunca sale de este equipo.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>Estimar Claude sin inicio de sesión</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>Presupuesto por 5 horas, calculado a partir de los registros locales.</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>Soltar</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Soltar y %@</numerusform>
            <numerusform>Soltar y %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>no es adecuado para estos archivos</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>Convertir</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld seleccionado</numerusform>
            <numerusform>%lld seleccionados</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>Compartir</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>Acciones</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>Más acciones</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>Vaciar el estante</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, guardándose en el estante</numerusform>
            <numerusform>%@, guardándose en el estante</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>Vista previa</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Copiar %lld archivo</numerusform>
            <numerusform>Copiar %lld archivos</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Quitar %lld archivo</numerusform>
            <numerusform>Quitar %lld archivos</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>Arrastra archivos aquí</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>El original se queda donde está.</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>Historial de batería de hoy</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>Registrado localmente mientras el widget de batería esté colocado y kelto esté en marcha. Consumo en puntos porcentuales; los huecos y la carga no cuentan.</translation>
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
            <numerusform>%lld punto porcentual usado</numerusform>
            <numerusform>%lld puntos porcentuales usados</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>No se pudo guardar el historial</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>Carga · verde = cargando · solo tiempos registrados</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>Hoy</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>El historial de hoy empieza ahora.</translation>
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
        <translation>Cargando</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>Conectado a la corriente</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>Leyendo el nivel de batería…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>Nivel de batería no disponible</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>No se encontró ninguna batería</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>Configurar las baterías de dispositivos</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>No responde ningún servicio de calendario (Evolution Data Server)</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>Los eventos necesitan acceso</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>Sin acceso a los calendarios</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>Permitir el acceso</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto necesita acceso a tus calendarios</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>Configuración → Privacidad → Calendarios</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>Abrir la configuración del sistema</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>Libre hoy y mañana</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>MAÑANA</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>Unirse</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>Abrir el calendario</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>Permitir el acceso a los calendarios</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>No hay eventos hoy</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>No hay eventos hoy ni mañana</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>Calendario libre</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>hoy y mañana</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>todo el día</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>mañana</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>mañana · todo el día</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>ahora · hasta </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>mañana </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hoy, %@, semana %lld</numerusform>
            <numerusform>Hoy, %@, semana %lld</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>Pantalla</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>Sonido</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>Silenciar o activar el sonido</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>Elige la salida de sonido en la configuración de sonido</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>Abrir la salida de sonido</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>Abre la configuración de sonido del escritorio. Elige allí la salida para todo el equipo.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>Solo indicador. Solo se puede activar y desactivar en la configuración del escritorio.</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>Activado</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>Permitir</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>No se pudo abrir la configuración de sonido</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>Abre la configuración de sonido del escritorio para elegir los altavoces u otro dispositivo.</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>Aceptar</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>activado</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>Desactivar</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>Dejar de mantener despierto</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>Mantener el equipo despierto: clic derecho para elegir una duración</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>Nota llena: el resto no cabe</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>Nota… se queda hasta que la borres</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>Las notificaciones están desactivadas</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>Falta el permiso</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>Sin conexión</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>Mostrar notificaciones</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mostrar %lld notificación</numerusform>
            <numerusform>Mostrar %lld notificaciones</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>Vaciar solo la lista de kelto</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>Los avisos nuevos aparecen aquí. La lista solo se conserva hasta que salgas.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>Activa las notificaciones en la configuración.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>Recordatorio nuevo…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>No guardado</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>el año que viene</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>el año pasado</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dentro de %lld año</numerusform>
            <numerusform>dentro de %lld años</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld año</numerusform>
            <numerusform>hace %lld años</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>el mes que viene</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>el mes pasado</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dentro de %lld mes</numerusform>
            <numerusform>dentro de %lld meses</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld mes</numerusform>
            <numerusform>hace %lld meses</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>la semana que viene</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>la semana pasada</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dentro de %lld semana</numerusform>
            <numerusform>dentro de %lld semanas</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld semana</numerusform>
            <numerusform>hace %lld semanas</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>pasado mañana</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>anteayer</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dentro de %lld día</numerusform>
            <numerusform>dentro de %lld días</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dentro de %lld hora</numerusform>
            <numerusform>dentro de %lld horas</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld hora</numerusform>
            <numerusform>hace %lld horas</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dentro de %lld minuto</numerusform>
            <numerusform>dentro de %lld minutos</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld minuto</numerusform>
            <numerusform>hace %lld minutos</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dentro de %lld segundo</numerusform>
            <numerusform>dentro de %lld segundos</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %lld segundo</numerusform>
            <numerusform>hace %lld segundos</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld pendiente: abrir recordatorios</numerusform>
            <numerusform>%lld pendientes: abrir recordatorios</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tareas: %lld pendiente</numerusform>
            <numerusform>Tareas: %lld pendientes</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>Permitir el acceso a los recordatorios</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>No queda nada pendiente</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>pendiente</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>El servicio de calendario (Evolution Data Server) no responde.</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>Sin acceso a los recordatorios</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto necesita acceso a tus recordatorios</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Completar %@</numerusform>
            <numerusform>Completar %@</numerusform>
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
            <numerusform>%@ de %@</numerusform>
            <numerusform>%@ de %@</numerusform>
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
        <translation>Minutos</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>Minutos u H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>Duración exacta del temporizador</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>Ajustar el tiempo restante · p. ej., 97 o 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>Minutos u H:MM · p. ej., 97 o 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>Duración del temporizador</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>Introduce entre 1 minuto y 12 horas.</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>Iniciar</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>en pausa</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ en marcha</numerusform>
            <numerusform>%@ en marcha</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>Ajustar duración…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>Ajustar la duración exacta</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>Ajustar la duración del temporizador</translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Temporizador, %@</numerusform>
            <numerusform>Temporizador, %@</numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ minutos</numerusform>
            <numerusform>%@ minutos</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>Sonido al final: activado</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>Sonido al final: desactivado</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>Enfoque ↔ Pausa</translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Máx.: %lld°</numerusform>
            <numerusform>Máx.: %lld°</numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mín.: %lld°</numerusform>
            <numerusform>Mín.: %lld°</numerusform>
        </translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: de %lld a %lld grados</numerusform>
            <numerusform>%@: de %lld a %lld grados</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>Elige un lugar en la configuración</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>automático</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>Quitar accesorio</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>Teléfono</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>Los niveles llegan en local y cifrados a través de KDE Connect. Los niveles antiguos llevan una hora. Tras una desconexión, vuelve a emparejar.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>Instala KDE Connect en tu teléfono y emparéjalo con este equipo en KDE Connect; ambos dispositivos piden una confirmación. Después, kelto lee el nivel de batería del teléfono.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>Conexión</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>Desconectar</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>Olvidar dispositivos</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>Detener el emparejamiento</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>Emparejar teléfono</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Accesorio Bluetooth</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>Los auriculares inalámbricos a menudo no informan de los niveles del auricular izquierdo, del derecho y del estuche de carga mediante el servicio público de batería Bluetooth. Solo aparecen si el modelo ofrece ese servicio. No se inventan valores para altavoces, localizadores y otros accesorios.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>Los accesorios con un servicio de batería Bluetooth público pueden informar de su nivel directamente a kelto.</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>Conectar</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>Buscar accesorios</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>El consumo diario del widget ancho se refiere a este equipo.</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>Arriba</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>Abajo</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>Lateral</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15 segundos</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30 segundos</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45 segundos</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1 minuto</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2 minutos</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5 minutos</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10 minutos</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>Sin estimación</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>250&#xa0;000&#xa0;tokens</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>500&#xa0;000&#xa0;tokens</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>1&#xa0;000&#xa0;000&#xa0;tokens</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>2&#xa0;000&#xa0;000&#xa0;tokens</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>5&#xa0;000&#xa0;000&#xa0;tokens</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>El indicador de uso propio de Anthropic, mediante el inicio de sesión de Claude Code: los mismos valores que /usage. Si la sesión caduca, Claude Code la renueva por sí mismo.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Los límites que la CLI de Codex escribe en sus registros de sesión, con ventanas de 5 horas y semanal.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>El uso semanal del menú de la cuenta de la aplicación Grok Bot, mediante accesibilidad.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>Acceso permitido, pero falta el inicio de sesión de Claude Code: no hay ninguna entrada del llavero «Claude Code-credentials» ni ningún archivo ~/.claude/.credentials.json. Sin él, los límites exactos de Claude no están disponibles.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>Editar página</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>Este escritorio no tiene una bandeja del sistema que muestre el icono. Si el engranaje también está desactivado, volver a iniciar kelto abre esta ventana.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>Las líneas más antiguas de este chat no se conservaron para que no ocupe demasiado.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>Abrir el notch</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>Iniciar temporizador</translation>
    </message>
    <message id="Strg">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Umschalt">
        <source></source>
        <translation>Mayús</translation>
    </message>
    <message id="Eingabe">
        <source></source>
        <translation>Intro</translation>
    </message>
    <message id="Rücktaste">
        <source></source>
        <translation>Retroceso</translation>
    </message>
    <message id="Dieser Rechner">
        <source></source>
        <translation>Este equipo</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>ID de la aplicación</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>No disponible: este escritorio no ofrece respuesta háptica a los programas.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>No disponible: ninguna pantalla tiene hueco de cámara.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>No disponible: en X11 ninguna ventana puede quedar fuera de las pantallas compartidas y las grabaciones.</translation>
    </message>
</context>
</TS>
