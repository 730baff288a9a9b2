<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 horas + semana (vinculadas)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>Sempre 5 horas</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>Sempre a semana</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>Espaço</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>Igual ao sistema</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>Sempre reduzidas</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>Branco</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>Preto</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>Rosa</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>Vermelho</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>Nenhum</translation>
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
        <translation>Laranja</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>Azul</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>Amarelo</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>Primeira página</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>Última página aberta</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>Baixa</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>Média</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>Verificar agora…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>Atualizações</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>Configurações…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>Abrir pasta de provedores</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>Sair do kelto</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>As atualizações ficarão disponíveis a partir da versão pública. Esta prévia local é atualizada diretamente no seu computador.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>Uma vez por dia. Nada é instalado sem a sua aprovação.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Última verificação: %@</numerusform>
            <numerusform>Última verificação: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>Provedores</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>Geral</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>Aparência</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>Comportamento</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>Ao lado do notch</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>Páginas e widgets</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>Notificações</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>Teclado e touchpad</translation>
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
        <translation>Área de transferência</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>Baterias de dispositivos</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>Permissões</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>Sobre o kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>Configurar o kelto</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>Configurar depois</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>Ir para o notch</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – Configurações</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>Temporizador concluído</translation>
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
        <translation>Foco</translation>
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
        <translation>Liquid Glass degradê</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>Vidro fumê</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>Vidro fumê claro</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>Preto puro, como o notch do hardware</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>Vidro transparente, com as cores de trás suavizadas</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>Preto em cima, dissolvendo em Liquid Glass para baixo</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>Preto em cima, dissolvendo em vidro colorido para baixo</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>Preto em cima, dissolvendo em vidro transparente para baixo</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>Esquerda</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>Direita</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>Esquerda externa</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>Direita externa</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>Esquerda interna</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>Direita interna</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>Estreito</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>Largo</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>Muito largo</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>Superior esquerdo</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>Superior central (notch)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>Superior direito</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>Inferior central</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>Inferior direito</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>Borda esquerda</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>Borda direita</translation>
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
        <translation>Calendário</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>Clima</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>Acordado</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>Chats e sessões</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>Sessões</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>Nota</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>Tarefas</translation>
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
        <translation>Baterias</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>Pomodoro: foco e pausa</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>O que está tocando no Spotify</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>Quanto resta em cada agente</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>Arquivos deixados na estante</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>Copiados recentemente</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>Eventos de hoje e de amanhã</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>Temperatura e céu</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>Manter o computador acordado</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>Chats e projetos recentes, retomados direto no Claude Code ou no Codex</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>Sessões do Claude e do Codex em andamento</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>Uma nota que fica</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>Marcar lembretes pendentes</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>Processador, memória, disco</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>Controles: brilho, som, Wi-Fi, Bluetooth, modo escuro</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>Nível de carga e histórico de bateria de hoje</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>Avisos recentes de outros apps</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>Ícone</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>Meio baixo</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>Meio alto</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>Pequeno</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>Grande</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>Grande, largura média</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>Grande, largura total</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>Notch aberto</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>A estante não aceitou os arquivos</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>Você não tem uma estante</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>Adicione o widget da estante a uma página.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>Pronto: você pode fechar esta janela. O kelto vai verificar o login de novo em instantes.</translation>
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
            <numerusform>“%@” está faltando</numerusform>
            <numerusform>“%@” está faltando</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” tem o tipo errado</numerusform>
            <numerusform>“%@” tem o tipo errado</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>não neste computador</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>só chat</translation>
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
            <numerusform>%@: JSON inválido (%@)</numerusform>
            <numerusform>%@: JSON inválido (%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: o arquivo é grande demais</numerusform>
            <numerusform>%@: o arquivo é grande demais</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” é integrado</numerusform>
            <numerusform>%@: “%@” é integrado</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” não serve como identificador</numerusform>
            <numerusform>%@: “%@” não serve como identificador</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” já existe</numerusform>
            <numerusform>%@: “%@” já existe</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” não é um arquivo comum.</numerusform>
            <numerusform>“%@” não é um arquivo comum.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>O arquivo “%@” já existe.</numerusform>
            <numerusform>O arquivo “%@” já existe.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” não serve como identificador</numerusform>
            <numerusform>“%@” não serve como identificador</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Não foi possível criar a pasta “%@”.</numerusform>
            <numerusform>Não foi possível criar a pasta “%@”.</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Não foi possível gravar o arquivo: %@</numerusform>
            <numerusform>Não foi possível gravar o arquivo: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>O provedor precisa de um nome.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>O chaveiro não aceitou a chave.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>cheio</translation>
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
            <numerusform>%lld dia</numerusform>
            <numerusform>%lld dias</numerusform>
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
        <translation>Pelo Codex: a linha de comando Codex da OpenAI, com login na sua conta do ChatGPT. O kelto não lê chats do próprio app do ChatGPT.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pelo Claude Code, com login na sua conta do Claude. O kelto não lê chats em %@ nem no Cowork.</numerusform>
            <numerusform>Pelo Claude Code, com login na sua conta do Claude. O kelto não lê chats em %@ nem no Cowork.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Existe uma linha de comando oficial do Gemini com login do Google; o kelto ainda não se conecta a ela.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>Só o uso semanal, lido do app Grok Bot via acessibilidade. Sem chat.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>O Amazon Q tem uma linha de comando oficial; o kelto ainda não se conecta a ela.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>Ferramenta não instalada</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>Login necessário</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>Acesso de “Acessibilidade” necessário</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>Fazendo login…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>Uso a partir de um arquivo</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>Uso a partir de um comando</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>Chat via HTTP</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>Chat via comando</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>Sem uso nem chat</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>Integrado ao kelto</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>Adicionado por você</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>Só no navegador</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>Login</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>Uso</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>O kelto verifica se e com qual conta a ferramenta está conectada, e faz o login.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>O notch mostra quanto do limite foi usado.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>Escrever com este provedor no notch.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>As sessões em andamento neste computador aparecem no notch.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>Conectado</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>Status não verificado</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>Disponível: ainda não configurado</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>Em breve</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>Configurado</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>Verificando…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>Conclua o login no navegador…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>Adicionado · não é possível verificar a conexão</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>Ainda não configurado</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Pelo Claude Code (linha de comando), com a sua conta do Claude</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>Pela linha de comando Codex da OpenAI, com login na sua conta do ChatGPT</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Lê o uso semanal do app Grok Bot; precisa de acesso de acessibilidade</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>O arquivo de credenciais do Claude Code está acessível a outros usuários (chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>O arquivo de credenciais do Claude Code não é um arquivo comum seu (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>Não é possível ler o arquivo de credenciais do Claude Code (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>O Claude Code não está conectado</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>Permita o acesso ao login do Claude em Configurações → Permissões</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>O login do Claude Code expirou: %@</numerusform>
            <numerusform>O login do Claude Code expirou: %@</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>Acesso permitido. O kelto pode ler os limites do Claude.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>Acesso permitido. Seu login do Claude Code expirou; entre de novo com o provedor.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic inacessível</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Login do Claude expirado</translation>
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
            <numerusform>Limite atingido · livre a partir de %@</numerusform>
            <numerusform>Limite atingido · livre a partir de %@</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>de %@ em 5 horas</numerusform>
            <numerusform>de %@ em 5 horas</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>nada usado em 5 horas</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>em 5 horas · nenhum limite definido</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>sem login</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>livre a partir de </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>até </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>não conectado</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>sem dados de uso</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>sem limite de janela</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>livre a partir de %@</numerusform>
            <numerusform>livre a partir de %@</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>entrar</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>permitir</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>livre</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>reinicia %@</numerusform>
            <numerusform>reinicia %@</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>até %@</numerusform>
            <numerusform>até %@</numerusform>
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
            <numerusform>Reiniciou: %@</numerusform>
            <numerusform>Reiniciou: %@</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>nenhum uso lido ainda</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>O kelto não tem acesso de acessibilidade</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>nenhum uso informado</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>Limite atingido · nenhum horário de liberação informado</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>Horário de liberação atingido · atualizando os dados de uso</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Disponível de novo a partir de %@</numerusform>
            <numerusform>Disponível de novo a partir de %@</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>na fila</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>em andamento</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>esperando por você</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>concluído</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>erro</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>cancelado</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: erro</numerusform>
            <numerusform>%@: erro</numerusform>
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
            <numerusform>%@ terminou</numerusform>
            <numerusform>%@ terminou</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>Ferramenta</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>Sem título</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>Nova notificação</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>pronto</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 está escrevendo</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>Saída de som</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>Adaptador de energia conectado</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>Adaptador de energia desconectado</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Caps Lock</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>Ligado</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>Desligado</translation>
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
        <translation>Anéis de agentes</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>Agente principal %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>Anel do agente principal</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>Próximo reinício</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>Status do chat</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>Hora</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>Semana do ano</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>Segundo fuso horário</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>Contagem regressiva</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>Progresso do dia</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>Progresso do ano</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>Nascer/pôr do sol</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>Fase da lua</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>Próximo evento</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>Lembretes</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>Favoritos</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>Texto próprio</translation>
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
        <translation>Memória</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>Espaço livre em disco</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>Velocidade da rede</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>Volume</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>Tempo ligado</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>Idioma do teclado</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>Câmera e microfone</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>Manter acordado</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>Sem projeto</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>agora mesmo</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Imagem %@ às %@</numerusform>
            <numerusform>Imagem %@ às %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>Tamanho do cartão</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>Cartões pequenos</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>Cartões grandes</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>agora mesmo</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld min</numerusform>
            <numerusform>há %lld min</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld h</numerusform>
            <numerusform>há %lld h</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>ontem</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld dia</numerusform>
            <numerusform>há %lld dias</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>Todas as notificações</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld por cento</numerusform>
            <numerusform>%lld por cento</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>Abre a notificação no app dela</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>Fechar lista</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>Limpar tudo</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>Notificações de outros apps</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mostrar mais %lld</numerusform>
            <numerusform>Mostrar mais %lld</numerusform>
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
        <translation>Nenhuma notificação</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Abrir em %@</numerusform>
            <numerusform>Abrir em %@</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>Remover da lista do kelto: a notificação em si continua</translation>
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
        <translation>Notificação</translation>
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
        <translation>Início</translation>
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
        <translation>Adicionar página</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>Configurações</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>Remover</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: manter acordado</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>Ilimitado</translation>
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
            <numerusform>%@ · %@ reinicia %@</numerusform>
            <numerusform>%@ · %@ reinicia %@</numerusform>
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
        <translation>Lua nova</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>Meia-lua</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>Lua cheia</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>Crescente</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>Minguante</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>desligado</translation>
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
        <translation>Informe um local em Configurações → Páginas e widgets</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>Nascer do sol</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>Pôr do sol</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>Ensolarado</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>Céu limpo</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>Predominantemente ensolarado</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>Predominantemente limpo</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>Parcialmente nublado</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>Neblina</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>Garoa</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>Garoa congelante</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>Chuva fraca</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>Chuva</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>Chuva forte</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>Chuva congelante</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>Neve</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>Grãos de neve</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>Pancadas de chuva</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>Pancadas de neve</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>Trovoada</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>Trovoada com granizo</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>Nublado</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>Nenhum local definido</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>Carregando…</translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation>San Francisco</translation>
    </message>
    <message id="New York">
        <source></source>
        <translation>Nova York</translation>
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
        <translation>Berlim</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>Istambul</translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation>Dubai</translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation>Índia</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>Singapura</translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation>Xangai</translation>
    </message>
    <message id="Tokio">
        <source></source>
        <translation>Tóquio</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>Sydney</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Abrir o favorito %@</numerusform>
            <numerusform>Abrir o favorito %@</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Informe um endereço em Configurações → Páginas e widgets</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>agora</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ terminou e está esperando por você</numerusform>
            <numerusform>%@ terminou e está esperando por você</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld de %lld sessões trabalhando</numerusform>
            <numerusform>%lld de %lld sessões trabalhando</numerusform>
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
        <translation>Informe um local em Configurações → Páginas e widgets</translation>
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
        <translation>hoje</translation>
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
            <numerusform>Remover %@</numerusform>
            <numerusform>Remover %@</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ para a esquerda</numerusform>
            <numerusform>%@ para a esquerda</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ para a direita</numerusform>
            <numerusform>%@ para a direita</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tamanho: %@</numerusform>
            <numerusform>Tamanho: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Para a página %lld</numerusform>
            <numerusform>Para a página %lld</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>Arraste para redimensionar</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Alterar o tamanho de %@</numerusform>
            <numerusform>Alterar o tamanho de %@</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Colocar um widget aqui (%@)</numerusform>
            <numerusform>Colocar um widget aqui (%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Espaço vazio, coluna %lld, linha %lld</numerusform>
            <numerusform>Espaço vazio, coluna %lld, linha %lld</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>Escolher widgets</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>Esta página está vazia</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>Concluído</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>Editar widgets…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Arraste para dividir a largura entre %@ e %@</numerusform>
            <numerusform>Arraste para dividir a largura entre %@ e %@</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Divisa entre %@ e %@</numerusform>
            <numerusform>Divisa entre %@ e %@</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>Escolher um tamanho</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>Só este tamanho</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tamanho %@</numerusform>
            <numerusform>Tamanho %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: como está agora</numerusform>
            <numerusform>%@: como está agora</numerusform>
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
            <numerusform>%@: sem espaço na linha</numerusform>
            <numerusform>%@: sem espaço na linha</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>Mostra o que está em andamento: temporizador, agentes trabalhando, música. Quando não há nada, o que for escolhido aqui.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>Automático</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>Adicionar à página</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: sem espaço; primeiro remova ou reduza um widget</numerusform>
            <numerusform>%@: sem espaço; primeiro remova ou reduza um widget</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>Sem espaço nesta página</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>Todos os widgets já estão posicionados</translation>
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
        <translation>Manter a página</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>Remover página</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>Nova página</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>Não há mais páginas livres</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>Já está sozinho</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>Solte para abrir uma nova página com este widget</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>Não cabe uma nova página aqui</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ Padrão</translation>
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
            <numerusform>Remover o indicador %@</numerusform>
            <numerusform>Remover o indicador %@</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>Arraste ou clique: pequeno</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>Arraste ou clique: grande, a lateral inteira</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Reduzir %@</numerusform>
            <numerusform>Reduzir %@</numerusform>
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
        <translation>Manter a página</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>Excluir página: confirme com ✓</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Manter a página %lld</numerusform>
            <numerusform>Manter a página %lld</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Excluir a página %lld</numerusform>
            <numerusform>Excluir a página %lld</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>O Claude Code não está conectado: clique em “entrar” na aba Agentes.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>Sem resposta após 10 minutos</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>O Claude Code foi encerrado (%d)</numerusform>
            <numerusform>O Claude Code foi encerrado (%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>O Codex não está conectado: clique em “entrar” na aba Agentes.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>Code</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>Escolha primeiro uma pasta de projeto existente para o Code.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>Sem resposta</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>CLI do Codex não encontrada</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Claude Code não encontrado</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>Não é possível retomar este ID de sessão.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>A pasta original do projeto não está mais disponível.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Instale a linha de comando do %@ para responder aqui.</numerusform>
            <numerusform>Instale a linha de comando do %@ para responder aqui.</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>Já há uma resposta em andamento neste projeto no kelto.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>Esta sessão acabou de ser escrita em outro lugar. Responder será permitido de novo após uma breve pausa.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>O login mudou ou não está pronto: verifique o provedor.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>O chat foi alterado em outro lugar nesse meio-tempo. Abra-o de novo.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>Sem resposta após 15 minutos</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>Sessão ou pasta de projeto inválida</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>Resposta de sessão inválida</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>O Codex foi encerrado (%d)</numerusform>
            <numerusform>O Codex foi encerrado (%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Padrão</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>Muito alto</translation>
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
            <numerusform>Pasta em que %@ vai trabalhar</numerusform>
            <numerusform>Pasta em que %@ vai trabalhar</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>Escolher</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nenhum chat descrito para %@</numerusform>
            <numerusform>Nenhum chat descrito para %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>Não é possível criar o arquivo de resposta do Codex.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Resposta %lld</numerusform>
            <numerusform>Resposta %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Inacessível: %@</numerusform>
            <numerusform>Inacessível: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>A resposta é grande demais.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>tempo esgotado</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Endereço inválido: %@</numerusform>
            <numerusform>Endereço inválido: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>O token só é enviado por https ou para este computador: %@</numerusform>
            <numerusform>O token só é enviado por https ou para este computador: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sem resposta (%d)</numerusform>
            <numerusform>Sem resposta (%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>Nenhum comando descrito</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ não encontrado</numerusform>
            <numerusform>%@ não encontrado</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>Configurar provedores</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>Nenhum agente conectado ainda</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Conecte sua conta do Claude ou do Codex</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · role para alternar entre os dois limites, 5 h e semana</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · clique</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · última leitura</translation>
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
        <translation>O Spotify não está respondendo</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>Abra o Spotify primeiro e tente de novo.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Controle do Spotify permitido.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>Anterior</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>Próxima</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>Aleatório: ligado</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>Aleatório: desligado</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>Reproduzir</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Abrir o Spotify</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>O Spotify não está em execução</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>O Spotify não está tocando nada</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>Sem acesso</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>Nada tocando</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>Começar um novo chat</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>Novo chat</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Padrão · %@</numerusform>
            <numerusform>Padrão · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>Esforço</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>Outra pasta…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>Chat: só conversa, sem ferramentas</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>Code: trabalha na pasta do projeto, pode alterar arquivos</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ferramenta: %@</numerusform>
            <numerusform>Ferramenta: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>Continuar no projeto…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>Enviar resposta</translation>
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
        <translation>, em andamento</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>Todas as sessões</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · do terminal</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · do %@</numerusform>
            <numerusform> · do %@</numerusform>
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
            <numerusform>%@ está trabalhando…</numerusform>
            <numerusform>%@ está trabalhando…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>Mudar para esta sessão</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@ em %@, </numerusform>
            <numerusform>%@, %@ em %@, </numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation>trabalhando</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>esperando</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>Nenhuma sessão</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld trabalhando</numerusform>
            <numerusform>%lld trabalhando</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>todas esperando</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sessões: %lld, </numerusform>
            <numerusform>Sessões: %lld, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>Sessão</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ em %@ · </numerusform>
            <numerusform>%@ em %@ · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>Abrir no chat</translation>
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
        <translation>Inicie o Claude Code ou o Codex em um terminal</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>Chat atual</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>Tudo</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>Todos os projetos</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>Atualizar chats</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>A pasta do projeto está faltando ou o chat ainda está trabalhando. Verifique primeiro.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>Lendo chats…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>Nenhum chat local</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code e Codex · Você pode começar novos chats direto aqui.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>Todos os chats</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>Trabalhar em um projeto</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>O Code pode alterar arquivos no projeto escolhido.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>Sem projeto · só conversa</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>Outra pasta de projeto…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>Pasta do projeto</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ao vivo · %d</numerusform>
            <numerusform>Ao vivo · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>Mostrar chats recentes</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>Mostrar sessões ativas</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>O chat funciona com a sua conta</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ está escrevendo…</numerusform>
            <numerusform>%@ está escrevendo…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mensagem para %@…</numerusform>
            <numerusform>Mensagem para %@…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Novo chat com %@</numerusform>
            <numerusform>Novo chat com %@</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>Defina acima o modelo, o esforço e o modo.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>Comece a digitar abaixo: Enter envia.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>Enviar mensagem</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>Não conectado</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>Nenhum acessório com serviço de bateria público encontrado</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>Procurando acessórios com serviço de bateria…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>Conectando o acessório…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth indisponível</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>Acessório desconectado. O último nível continua visível com o horário.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>Nível de bateria recebido</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>Serviço de conexão com o celular inacessível</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>Desconectado. Pareie de novo para atualizar.</translation>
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
        <translation>… cortado: a mensagem era longa demais para ser guardada inteira.</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>Dois grandes lado a lado</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>Três lado a lado, duas linhas</translation>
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
            <numerusform>%lld linha</numerusform>
            <numerusform>%lld linhas</numerusform>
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
        <translation>fixado</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>Cor</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>Imagem</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>Sem som</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>Brilho</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>Claro</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>Escuro</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>Deixar vazio</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>Cada agente como uma barra na sua cor</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>Cada agente como um anel</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>Limite do agente principal</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>O agente principal como anel</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>Quando o limite mais apertado reinicia</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>Sessões trabalhando, verde quando concluídas</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>Um ponto enquanto uma conversa está em andamento</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>Horas e minutos</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>Dia da semana e dia</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>Semana do ano ISO</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>A hora em outro lugar</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>Dias até uma data</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>Temporizador de foco enquanto está rodando</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>Quanto do dia já passou</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>Quanto do ano já passou</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>Próximo nascer ou pôr do sol</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>Fase da lua de hoje</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>Minutos até o evento</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>Lembretes pendentes</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>Um site, um clique</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>Capa enquanto toca música</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>Uma palavra, um emoji</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>Carga, vermelho abaixo de 20%</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>Carga do processador</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>Memória em uso</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>Espaço livre</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>Download por segundo</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>Volume de saída</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>Desde a última reinicialização</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>PT, EN…</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>Acende quando travado</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>Verde/laranja quando em uso</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>Número de arquivos na estante</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>Número de itens copiados</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>Uma xícara em um anel enquanto o computador é mantido acordado</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>Tempo</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>Dia e mundo</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>Computador</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” não é um campo conhecido</numerusform>
            <numerusform>%@: “%@” não é um campo conhecido</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: comando “%@” não encontrado</numerusform>
            <numerusform>%@: comando “%@” não encontrado</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>O servidor não responde em HTTP.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>O endereço redireciona para %@; o chat não segue redirecionamentos.</numerusform>
            <numerusform>O endereço redireciona para %@; o chat não segue redirecionamentos.</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>O servidor responde (HTTP %lld).</numerusform>
            <numerusform>O servidor responde (HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>O servidor não responde: interrompido após %lld s.</numerusform>
            <numerusform>O servidor não responde: interrompido após %lld s.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>A resposta do servidor passa de %lld KB: interrompido.</numerusform>
            <numerusform>A resposta do servidor passa de %lld KB: interrompido.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>O servidor está inacessível: %@</numerusform>
            <numerusform>O servidor está inacessível: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>O arquivo de uso está faltando.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>O arquivo de uso não existe (ainda): o kelto vai lê-lo assim que ele existir.</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>Comando de uso</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>Comando de chat</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>Comando para retomar</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>Falta um nome.</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>Nem uso nem chat: o provedor não poderia fazer nada no kelto.</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ está faltando.</numerusform>
            <numerusform>%@ está faltando.</numerusform>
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
            <numerusform>“%@” não é um programa executável neste computador.</numerusform>
            <numerusform>“%@” não é um programa executável neste computador.</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ precisa de {message} para a sua mensagem.</numerusform>
            <numerusform>%@ precisa de {message} para a sua mensagem.</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>O endereço não é uma URL válida.</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>Só https; sem criptografia (http) apenas para este computador.</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>O chat vai para %@</numerusform>
            <numerusform>O chat vai para %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>Não foi possível ler o uso (não é JSON).</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>O uso não tem “windows”: o notch não vai mostrar nenhuma barra.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Uso lido: %lld janela</numerusform>
            <numerusform>Uso lido: %lld janelas</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>De um arquivo</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>De um comando</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>Nenhum</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>Comando</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>Sem chat</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>Nenhum provedor configurado ainda</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ainda precisa de algo</numerusform>
            <numerusform>%@ ainda precisa de algo</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>Os provedores de IA com que o kelto trabalha, integrados ou adicionados por você, com o que cada um pode fazer.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>Como o kelto inicia e onde encontrar as configurações.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>O idioma do kelto. Por padrão, o app está em inglês.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>Como o notch aberto aparece: preto, Liquid Glass ou vidro fumê.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>Onde o notch fica e como ele reage ao ponteiro.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>O que fica à esquerda e à direita do notch, fechado e aberto.</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>Quais páginas o notch aberto tem e do que os widgets nelas precisam.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>O balão que sai do notch quando chega uma notificação.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Atalhos, %@ + números e deslizar.</numerusform>
            <numerusform>Atalhos, %@ + números e deslizar.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>Quais limites o notch mostra, de onde vêm e com que frequência são lidos de novo.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>Com qual agente o chat do notch conversa.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>Arquivos que você arrasta para o notch, para depois.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>O que você copia, como uma lista no notch: texto e imagens.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>Níveis de bateria do seu celular e de acessórios compatíveis.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>Do que o kelto precisa do desktop, onde guarda os logs e recomeçar do zero.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>Versão e contexto.</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>Notch</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>Conteúdo</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>Remover localização</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>Remover fundo</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>Reconhecer texto</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>Em um único PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>Compactar</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>Convertendo…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>Reduzindo…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>Removendo localização…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>Recortando…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>Lendo texto…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>Criando PDF…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>Compactando…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Não é possível gravar %@</numerusform>
            <numerusform>Não é possível gravar %@</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>já é menor que %@ px</numerusform>
            <numerusform>já é menor que %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>não é uma imagem</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>nenhum objeto encontrado</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>nenhum texto encontrado</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>ilegível</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>nem imagem nem PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>nenhum arquivo legível</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>sem espaço no disco</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>Cancelado</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Texto copiado (%lld linha)</numerusform>
            <numerusform>Texto copiado (%lld linhas)</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 novo arquivo</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld novo arquivo</numerusform>
            <numerusform>%lld novos arquivos</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld ignorado%@</numerusform>
            <numerusform>%lld ignorados%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>Nada a fazer</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>sem localização</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Formato</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>Um arquivo não está mais disponível ou o kelto não tem permissão para acessá-lo.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>Nem todos os arquivos puderam ir para a estante. Verifique se ainda estão disponíveis e se o kelto pode acessá-los.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Na estante: “%@” não espera, já há uma ação em andamento</numerusform>
            <numerusform>Na estante: “%@” não espera, já há uma ação em andamento</numerusform>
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
            <numerusform>Estante (%lld arquivo)</numerusform>
            <numerusform>Estante (%lld arquivos)</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>Boas-vindas ao kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>Usando o notch</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>Quais provedores você usa?</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>Entrar</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Conectar o Claude com segurança</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>Verificar a conexão</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>Seus widgets, suas permissões</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>As ferramentas de imagem estão faltando</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>Clique de novo para excluir todas as entradas, inclusive as fixadas</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>Excluir todas as entradas</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>Excluir mesmo todas as entradas</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>Limpar lista</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>Tem certeza?</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>Ver ampliado</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>Ler inteiro</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>Abrir no navegador</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>Desafixar</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>Fixar: fica no topo e nunca é removido</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>Remover da lista</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>Copia a entrada</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>Fixar</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>Abrir</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>Imagem grande demais</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>Pesquisar texto ou app</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>Pesquisar nos itens copiados</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nada encontrado para “%@”</numerusform>
            <numerusform>Nada encontrado para “%@”</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>O histórico da área de transferência está desligado</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>Nada copiado ainda</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>Configurações → Área de transferência</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>Para que os gestos cheguem ao notch aberto.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>Acessibilidade</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>O kelto usa o barramento de acessibilidade do desktop (AT-SPI) para deslizar lateralmente de forma confiável, alguns atalhos e os controles do sistema. O uso do Grok e o widget opcional de notificações também precisam dele.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>Sem ele você ainda pode usar o kelto e trocar de página clicando. Os gestos e os recursos citados podem ficar limitados.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>Só ative se quiser esses recursos. Você pode desativá-lo depois nas configurações do seu desktop.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>Este desktop não oferece barramento de acessibilidade (AT-SPI).</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>Permitido</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>Ainda não permitido</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>Ver nas configurações do sistema…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>Abrir as configurações de acessibilidade…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>Ative a acessibilidade lá e depois volte para esta janela.</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>Ativar a acessibilidade</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>Ativa o barramento de acessibilidade (AT-SPI) desta sessão.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>Configurar</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>Nada a verificar.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>Verificar de novo</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>Escolha o que você tem: não é preciso conectar tudo e você pode adicionar mais depois.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>Mais provedores: em breve ou só no navegador</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>Você não escolheu o Claude. Os provedores escolhidos não precisam de acesso ao login do Claude.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>Chats e projetos locais</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>Para o Codex e o Claude Code, o kelto lê o estado de login local, os registros de uso e as sessões de cada ferramenta. Quando você continua um chat, sua mensagem vai pela ferramenta escolhida até o provedor dela.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>O kelto só lê as pastas dos projetos que você abre nele; não há nenhum acesso geral aos seus arquivos para configurar.</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · Login</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Para obter os limites de 5 horas e semanais do Claude, o kelto lê o login do Claude Code: o item “Claude Code-credentials” do seu chaveiro (Secret Service) ou, se não houver, o próprio arquivo de credenciais do Claude Code. O login é usado para a consulta à Anthropic; o kelto não guarda nenhuma cópia.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>O kelto lê o login do mesmo jeito que o próprio Claude Code. Você dá o consentimento uma vez aqui e ele fica valendo. Sem ele, os limites exatos do Claude ficam indisponíveis.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Permitir acesso ao login do Claude</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>Lendo o login…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>Mova o ponteiro para a aba no topo da tela para abrir o kelto.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>Você encontra esta configuração de novo a qualquer momento em Configurações → Provedores → “Mostrar configuração inicial”.</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>Você pode conceder as permissões que faltam depois em Configurações → Permissões. Suas escolhas continuam quando você atualizar o kelto.</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Nenhum serviço de calendário responde (Evolution Data Server). Você pode continuar mesmo assim.</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Quando uma tarefa do Claude Code ou do Codex termina, falha ou para, seu desktop pode avisar você, mesmo com o notch fechado. Um clique a abre no notch.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>Avisar sobre tarefas concluídas</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>Permitir notificações…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>Notificações do desktop permitidas</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Nenhum serviço de notificações responde (org.freedesktop.Notifications). Você pode continuar mesmo assim.</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Passo %lld de %lld</numerusform>
            <numerusform>Passo %lld de %lld</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>Pular</translation>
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
        <translation>Entrar no terminal…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>Abrir a página de login</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>Aguardando o login no terminal…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>Nenhum provedor escolhido: você pode usar o kelto assim mesmo e adicionar um depois em Configurações → Provedores.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>Entrar executa o login da própria ferramenta no seu terminal, que abre a página do provedor no navegador. Depois, o kelto lê com qual conta a ferramenta está conectada.</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>O kelto mostra seus provedores de IA no notch.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>Quanto resta do limite</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>Chat e suas sessões do Claude Code e do Codex: continue onde o provedor permitir</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>Uma notificação quando uma tarefa termina</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>Você decide sobre cada acesso</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>Primeiro explicamos a finalidade. Você mesmo concede tudo, no seu desktop. Você pode pular qualquer passo.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>Seu login de IA fica com o provedor. Para o Claude, seu chaveiro pode pedir a senha dele; você só a digita na própria janela do chaveiro.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>Nenhum chat é lido de navegadores ou apps web. O que um provedor não oferece oficialmente, o kelto mostra como “indisponível”.</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>Uma assinatura não inclui automaticamente o uso da API. Onde for preciso uma chave de API, o kelto avisa antes.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>Indisponível neste sistema.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>Você só precisa deles para os widgets a que pertencem. Não é preciso configurá-los agora.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>Mostra seus eventos de hoje e de amanhã, lidos dos calendários do seu desktop (Evolution Data Server). O widget de calendário lê seus eventos e não cria nenhum.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>Pedir acesso ao calendário…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>Abrir as configurações do calendário…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>Mostra as tarefas pendentes, marca como concluídas quando você clica e pode adicionar novas. Para isso, o kelto lê e grava suas listas de tarefas.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>Pedir acesso às listas de tarefas…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>Abrir as configurações das listas de tarefas…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · Controle</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>Lê a faixa em reprodução e controla a reprodução neste computador. Abra o Spotify primeiro. A conexão usa a interface de player de mídia do Spotify; nenhum outro app fica liberado por isso.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Conectar o Spotify…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>Área de transferência e estante</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>A área de transferência só registra o que você copia se você ativar o histórico. As entradas ficam neste computador; você pode excluir apps nas configurações.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>Ativar o histórico da área de transferência</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>A estante recebe os arquivos que você arrasta para ela ou escolhe.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>O kelto mostra a bateria deste computador sem nenhuma permissão. Os acessórios são lidos por Bluetooth; um celular precisa de um pareamento confirmado (KDE Connect); só estar perto não basta.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>O Bluetooth e a rede local só são usados quando você configura os dispositivos. Nem todo acessório informa a bateria.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>Este widget opcional mostra as notificações que outros apps publicam. Os nomes dos apps e as prévias ficam neste computador durante a sessão atual. Ative-o depois em Configurações → Notificações; lá você pode ocultar as prévias.</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>Notch aberto</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>O próprio kelto desenha os designs de vidro; as cores de trás não aparecem através dele, o vidro só leva a cor escolhida. Fechado, o notch é preto em todos os designs.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>Cor do vidro</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>Cor de fundo</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>O fundo vale para esta prévia do Rezir.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>Cartão</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>“Igual ao sistema” segue a configuração do desktop de reduzir animações.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>Sombra sob o cartão</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>Destaca o cartão aberto da janela atrás dele.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>Animações</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>“Sempre reduzidas” troca os efeitos de mola por transições curtas.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>Aparência das configurações</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>“Igual ao sistema” segue o estilo claro ou escuro do desktop.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>Esta janela</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>O notch sempre desenha o conteúdo claro sobre escuro.</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>Chats e sessões mostra os históricos locais do Claude Code e do Codex. Você pode continuá-los diretamente ou começar de novo no projeto. O Code pode alterar arquivos do projeto; permissões adicionais continuam sendo verificadas pelo provedor. Chats do navegador não fazem parte desses históricos locais.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>Provedores…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>Nenhum provedor com chat ainda</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>Configure um e você poderá escrever com ele no notch.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>Conversar com</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>Seus próprios provedores com chat aparecem aqui automaticamente.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>Lembrar o chat aberto</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>Ao voltar, o mesmo chat continua aberto. Caso contrário, você vê de novo os chats e projetos recentes. Os rascunhos são mantidos.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. Também no notch, ao lado da pesquisa.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>Desligado até você ligar. O que gerenciadores de senhas marcam como oculto nunca entra na lista. Uma senha que você mesmo digita e copia não tem essa marca; por isso o botão começa desligado.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>Lembrar itens copiados</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>Texto de qualquer tipo (links, trechos, números) e imagens copiadas, inclusive capturas de tela.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>Acesso ao conteúdo copiado</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>Livre: o desktop não pede permissão para isso</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>Limpar</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>Lembrados</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>Lista</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>Mais recentes primeiro, fixados no topo: eles não contam para o máximo e nunca são removidos sozinhos. No notch: digitar pesquisa, ↑ ↓ seleciona, ⏎ copia, Espaço expande um cartão. Armazenado só neste computador, em “~/.local/share/kelto”.</translation>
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
        <translation>No máximo</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>Até a lista encher</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 dia</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 dias</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 dias</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>Manter</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>Cartões</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>Nunca lembrar de</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>O que você copia nestes apps nem chega a ser lido. Os gerenciadores de senhas já estão aqui desde o início.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>O kelto reconhece o app pelo processo da janela ativa. Janelas de apps Wayland e apps do Flatpak não podem ser identificadas assim – esta lista não impede o que é copiado neles.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>Adicionar app…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>Nada ainda</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>Limpar a lista?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>Todas as entradas e imagens lembradas são excluídas, inclusive as fixadas.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, o personagem do kelto</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>com Rix</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Versão %@ (%@)</numerusform>
            <numerusform>Versão %@ (%@)</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>O notch como painel para seus agentes de IA: quanto resta ao Claude, ao Codex e ao Grok, além de estante, área de transferência, Spotify e um chat.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detalhes</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Versão</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>Compilação</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>O kelto não tem ícone no dock nem janela: o notch é o app.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>Não foi possível criar a entrada de início automático.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>Não foi possível remover a entrada de início automático.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>Acesso às configurações</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>Um dos dois acessos fica sempre ativo. Abrir o kelto de novo (pelo menu de aplicativos) também mostra esta janela.</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>Ícone na área de status</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>Um clique nele abre as configurações.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>Engrenagem no notch aberto</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>Na extremidade direita da barra abaixo do cartão.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>Sair</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>O notch some até o kelto iniciar de novo.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>A escolha vale só para o kelto. Inglês é o idioma padrão.</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>Idioma do app</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>Não foi possível reiniciar o kelto. Feche o app e abra-o de novo.</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>Reinicie o kelto para usar o idioma escolhido em todo lugar.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>Reiniciar o kelto</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>Remover atalho</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Outro programa já usa %@. O atalho anterior continua.</numerusform>
            <numerusform>Outro programa já usa %@. O atalho anterior continua.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ não existe neste teclado. O atalho anterior continua.</numerusform>
            <numerusform>%@ não existe neste teclado. O atalho anterior continua.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>Esta sessão não concede atalhos globais. O atalho anterior continua.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>Pressione as teclas…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>Gravar</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>Atalho de teclado</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>Aberto assim, o cartão fica aberto até você pressionar o atalho de novo, teclar Esc ou clicar em outro lugar.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>Abrir e fechar o notch</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>Em qualquer app, sem permissão.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>No notch aberto</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ mostra números, %@ … %@ vai para a página</numerusform>
            <numerusform>%@ mostra números, %@ … %@ vai para a página</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Enquanto %@ estiver pressionado, o notch recebe o teclado sem tirar o app da frente. Precisa do barramento de acessibilidade.</numerusform>
            <numerusform>Enquanto %@ estiver pressionado, o notch recebe o teclado sem tirar o app da frente. Precisa do barramento de acessibilidade.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>Touchpad e mouse</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>Deslizar para os lados vira a página</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>Dois dedos para a esquerda ou a direita sobre o cartão aberto.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>Sensibilidade</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>Quanto a próxima página precisa ser puxada: Baixa um terço, Média um quarto, Alta um sétimo. Um movimento rápido sempre basta.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>Para cima e para baixo alterna entre 5 horas e semana</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>Em uma página com o widget de agentes, para todos os agentes juntos.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>Ainda não solicitado</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>Nenhum serviço de notificações acessível</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>O barramento de sessão não deixa o kelto escutar</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>Nenhum barramento de sessão para escutar</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>Não é possível observar as notificações</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>Escutando novos avisos</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>Balão</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>Tamanho</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>Grande é uma vez e meia o Médio; Pequeno, um terço menor. O texto e o símbolo acompanham.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>Tarefas</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code e Codex: concluída, com erro ou cancelada, como notificação do desktop, cada uma só uma vez.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>Notificações do desktop</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>Permitir…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>Outros apps</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>Para isso, o kelto escuta no barramento de sessão as notificações que os programas enviam ao serviço de notificações. O aviso do desktop continua aparecendo como sempre. Nada é armazenado nem registrado; a lista fica só na memória.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>Mostrar notificações de outros apps</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>Avisos de mensagens, e-mail, calendário… passam a aparecer como balão abaixo do notch em vez de no canto superior direito. Um clique abre a notificação no app dela; o símbolo de pilha mostra as últimas.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Status</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>Ocultar o texto de prévia</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>Assim o kelto só mostra de qual app veio a notificação.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Limpar</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>Vistas</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld nesta sessão</numerusform>
            <numerusform>%lld nesta sessão</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>vazio</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mover a página %lld para a esquerda</numerusform>
            <numerusform>Mover a página %lld para a esquerda</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mover a página %lld para a direita</numerusform>
            <numerusform>Mover a página %lld para a direita</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>Mover para a direita</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Remover a página %lld</numerusform>
            <numerusform>Remover a página %lld</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>Páginas</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>De cima para baixo aqui é da esquerda para a direita no notch; o número é o dígito com %@. Quais widgets ficam em uma página você muda no próprio notch: com “Editar widgets…” no menu de contexto da página, com “Escolher widgets” em uma página vazia ou com a ação “Editar página” da aba para leitores de tela. Sempre fica uma página.</numerusform>
            <numerusform>De cima para baixo aqui é da esquerda para a direita no notch; o número é o dígito com %@. Quais widgets ficam em uma página você muda no próprio notch: com “Editar widgets…” no menu de contexto da página, com “Escolher widgets” em uma página vazia ou com a ação “Editar página” da aba para leitores de tela. Sempre fica uma página.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>Ao abrir</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>O cartão abre com</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>Ir para a estante quando houver arquivos nela</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>Redefinir</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>Redefinir as páginas para o padrão</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>Uma página com temporizador e música. A estante, a área de transferência e o chat mantêm o conteúdo.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>Caso contrário, vale a escolha acima.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>Para isso, a estante precisa estar em uma página como widget.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>Dados para os widgets</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>Vale nas páginas e ao lado do notch. O clima e o sol vêm do Open-Meteo (sem conta), atualizados a cada 30 minutos. Eventos e lembretes pedem acesso uma vez, quando aparecem pela primeira vez.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>ex.: Recife</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>Local para o clima e o sol</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ex.: %@</numerusform>
            <numerusform>ex.: %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>ex.: Férias</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>Contagem regressiva até</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>ex.: 🚀 ou Foco</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>Permissões</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>O desktop Linux não tem permissões para isso como outros sistemas: um serviço está rodando e ativado, ou não está. O kelto só pergunta quando um recurso precisa.</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>Ativar</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>O barramento de acessibilidade do desktop (AT-SPI): para os dígitos com %@, os controles do sistema e a leitura de outras janelas.</numerusform>
            <numerusform>O barramento de acessibilidade do desktop (AT-SPI): para os dígitos com %@, os controles do sistema e a leitura de outras janelas.</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>Calendários e lembretes</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: eventos e tarefas para os widgets.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>Chaveiro</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>O Secret Service do desktop: chaves de API dos seus próprios provedores.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>Escuta no barramento de sessão as notificações que os programas enviam.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>Lê os títulos e controla a reprodução pela interface de players do desktop (MPRIS); não é preciso nenhuma permissão, só o Spotify aberto.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>Abrir a introdução a todas as permissões…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>indisponível</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>ativado</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>acessível</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>não responde</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>escutando</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>Pastas</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>Logs de diagnóstico</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt e grok-usage.txt, as últimas 20 linhas de cada um.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>Provedores próprios</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>Um arquivo JSON por provedor.</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>Recomeçar do zero</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>Redefinir…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>Redefinir todas as configurações?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>Isso não pode ser desfeito.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>Todas as configurações</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>Posicionamento, páginas, aparência, gestos, atalhos. A estante, a área de transferência, os chats e os logins continuam.</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>Ponteiro</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>Entrar pela lateral abre na hora</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>Quando o ponteiro chega pela borda através da barra superior, o notch não espera.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>O ponteiro atravessa o notch</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>O ponteiro pularia por cima do notch. O kelto o conduz por dentro, de forma invisível: a tela parece contínua.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>Resposta tátil</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>Um clique leve no touchpad ao abrir, virar a página e encaixar, quando o touchpad oferece suporte.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>Abrir após</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>Mais curto parece mais rápido, mas também abre ao passar por cima. Padrão: 0,12 s.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> segundos</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>Mostrado no notch</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>Telas cujo volume ou brilho o kelto não consegue ajustar mantêm o indicador do próprio desktop. O som de clique do volume é omitido.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>Volume e brilho no notch</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>Indisponível</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>Mostrar uma nova saída de som</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>Fones conectados, alto-falantes escolhidos: o notch mostra rapidamente o nome do novo dispositivo.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>Mostrar a conexão do adaptador de energia</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Mostrar mudanças do Caps Lock</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>As teclas mostram o nível como uma barra no notch, nos mesmos 16 passos (mais finos com %@).</numerusform>
            <numerusform>As teclas mostram o nível como uma barra no notch, nos mesmos 16 passos (mais finos com %@).</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>Outro programa usa estas teclas: o indicador dele continua.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>Esta sessão não deixa nenhum programa assumir as teclas: o indicador do sistema continua.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>Outro programa usa algumas das teclas: para elas, o indicador dele continua.</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>Privacidade</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>Ocultar ao compartilhar a tela</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>Em videochamadas, compartilhamentos de tela e gravações, os outros não veem o notch.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>Posicionamento</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>Apresentação</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>Automático usa uma ilha independente em telas sem recorte de câmera. Páginas, estante e controles continuam os mesmos.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>Posição</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>“Superior central” se encaixa em um recorte de câmera real; em outros lugares é uma aba que abre no mesmo cartão.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>Tela principal</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>Tela</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>Onde o ponteiro o abre</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>Largura</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>Profundidade</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>A profundidade conta a partir da borda da tela. Menor significa que o ponteiro precisa chegar até a borda, o que não acontece ao passar por cima.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>Todo o notch desenhado: o recorte da câmera e as laterais ao lado. Aberto, o cartão inteiro continua sensível para não fechar enquanto você lê.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>Área de ativação</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld de %lld × %lld pontos</numerusform>
            <numerusform>%lld × %lld de %lld × %lld pontos</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (desenhado menor)</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>Provedor personalizado…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>Entrar com outra conta</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>Adicionar provedor ou conta</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>Nada descrito ainda</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pode: %@</numerusform>
            <numerusform>Pode: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>Catálogo de provedores</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld provedores de IA conhecidos e o que o kelto pode fazer com cada um.</numerusform>
            <numerusform>%lld provedores de IA conhecidos e o que o kelto pode fazer com cada um.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>“Só no navegador” abre a página do provedor: chat e tarefas não estão disponíveis no kelto para ele. Com uma linha de comando ou uma interface HTTP, você pode adicionar um deles como provedor personalizado; uma chave de API costuma ser cobrada separadamente da assinatura.</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>Avançado</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: linha %lld</numerusform>
            <numerusform>%@: linha %lld</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>O provedor foi carregado; esta parte não tem efeito.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>O arquivo não foi carregado. Verifique colchetes e aspas; só “id” e “name” são obrigatórios.</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>Arquivos de provedores</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>Um arquivo JSON por provedor: “Adicionar provedor” cria o arquivo para você.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>Abrir pasta</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>Recarregar</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>Formato do arquivo</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>O uso vem de um arquivo ou da saída de um comando: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. O chat, por um comando ({message} e {session} são preenchidos) ou por HTTP. Chaves ficam no chaveiro, não no arquivo.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>Criar exemplo na pasta</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mais sobre %@</numerusform>
            <numerusform>Mais sobre %@</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>A chave está em texto simples no arquivo.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>Mover para o chaveiro</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>Parar de mostrar no kelto</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>Mostrar o arquivo no gerenciador de arquivos</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>Remover…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>No terminal</translation>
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
        <translation>Entrar de novo</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Remover “%@”?</numerusform>
            <numerusform>Remover “%@”?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>O arquivo vai para a lixeira; uma chave salva é removida do chaveiro.</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>O kelto trabalha com seus provedores de IA</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>Quanto resta do limite, de relance no notch</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>Pergunte rápido sem trocar de app</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Sessões em andamento do Claude Code e do Codex</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>Escolha abaixo um provedor que você usa ou adicione o seu. Temporizador, música, estante e área de transferência também funcionam sem nenhum provedor.</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>No kelto</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>“Configurado” significa que o kelto acabou de verificar o login. O Claude Code e a linha de comando do Codex mantêm cada um uma conta conectada; se você entrar com outra, ela ganha chat e números próprios, e os da primeira voltam quando você trocar de novo.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>Mais provedores</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>Provedor personalizado</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>Para um serviço com linha de comando ou interface HTTP: uso, chat ou ambos.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>Adicionar provedor…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>Configuração inicial</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>Os passos da primeira execução: escolher provedores, entrar, verificar, notificações.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>Mostrar configuração inicial</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>Cor da barra</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} é substituído pela sua mensagem, {session} pela sessão que o comando retorna. O kelto executa o comando diretamente, sem shell.</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>A chave vai para o chaveiro do Secret Service, nunca para o arquivo. Uma chave de API costuma ser cobrada pelo provedor separadamente da assinatura; o kelto não mostra custos por ela.</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>Sem chat, o provedor aparece só com o uso.</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>Adicionar provedor</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>Verificação</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>Para um serviço com linha de comando ou interface HTTP. O kelto verifica os dados antes de salvá-los.</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>ex.: Meu agente</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>App (ID do aplicativo, opcional)</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>ex.: com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>O app fornece o ícone e abre com um clique no notch.</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>Arquivo</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>Escolher…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>meu-agente usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>O esperado é {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Sem uso, o notch não mostra nenhuma barra para este provedor.</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>meu-agente ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>Retomar (opcional)</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>meu-agente ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>Endereço</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>Chave de API (opcional)</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>Campo da resposta</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>Campo da sessão (opcional)</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>Verificar</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>Três grandes lado a lado.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>Cinco lado a lado.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Arraste arquivos para o notch: ele cresce enquanto você arrasta e abre a estante. Cada arquivo é copiado para dentro e mantém o nome. Arraste-os para fora como cópia para qualquer janela; depois o cartão continua aberto até você clicar em outro lugar. Clique seleciona, %@ e %@ selecionam mais, arrastar sobre um espaço vazio desenha um laço, clique duplo abre.</numerusform>
            <numerusform>Arraste arquivos para o notch: ele cresce enquanto você arrasta e abre a estante. Cada arquivo é copiado para dentro e mantém o nome. Arraste-os para fora como cópia para qualquer janela; depois o cartão continua aberto até você clicar em outro lugar. Clique seleciona, %@ e %@ selecionam mais, arrastar sobre um espaço vazio desenha um laço, clique duplo abre.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld arquivo</numerusform>
            <numerusform>%lld arquivos</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld arquivo</numerusform>
            <numerusform>%lld arquivos</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>Na estante</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>Blocos</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>Colocar também as imagens copiadas na estante</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>Elas vão para a área de transferência de qualquer forma; assim também ficam aqui como arquivo.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>Esvaziar a estante?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>Os arquivos da estante vão para a lixeira. Os originais ficam onde estavam.</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Permitir %@ de novo</numerusform>
            <numerusform>Permitir %@ de novo</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nunca mostrar %@ automaticamente</numerusform>
            <numerusform>Nunca mostrar %@ automaticamente</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>Estado</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>Fechado</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>Aberto</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Lugar</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>Externo</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>Interno, ao lado do notch</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>Mostra o que está em andamento: temporizador, agentes trabalhando, Spotify. Quando não há nada, aparece aqui o símbolo abaixo.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>Nunca mostrar automaticamente</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>Grande: a lateral inteira</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>Formato do notch fechado</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>Largura das laterais</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>Mostrar à direita arquivos soltos e respostas do chat</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>Por um instante; depois o símbolo escolhido volta.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>Clique em uma lateral para configurá-la. Também funciona no notch: mantenha pressionado, depois o canto muda o tamanho, “+” adiciona um segundo, “−” remove.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>Clique em uma lateral para configurá-la.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>esquerda</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>direita</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>fechado</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>aberto, interno</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>aberto</translation>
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
        <translation>Um grande em vez de dois pequenos; para música, com capa, título e artista.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>Só funciona com um indicador: defina o lugar interno como “Nada” e haverá espaço.</translation>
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
        <translation>Cores das barras: Claude vermelho, Codex azul, Grok branco, seus próprios provedores na cor deles.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>Configure um primeiro; depois haverá algo para escolher aqui.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>Provedor principal</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>Aparece primeiro nas barras do notch fechado.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>Barras e cartão mostram</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>Padrão: os dois limites juntos. O notch fechado mostra o limite mais apertado. O Grok mostra só o limite semanal.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>Atualização</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>A consulta de uso do Claude é limitada quando feita com muita frequência: abaixo de 30 segundos raramente compensa.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>Aberto, a cada</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>Fechado, a cada</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>Atualizar agora</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>Ler de novo agora</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>Os intervalos valem a partir da próxima abertura ou fechamento.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>De onde vêm os números</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>Só números e carimbos de data/hora são lidos. O conteúdo das conversas nos logs não é analisado e nunca sai deste computador.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>Estimar o Claude sem login</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>Orçamento por 5 horas, contado a partir dos logs locais.</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>Soltar</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Soltar e %@</numerusform>
            <numerusform>Soltar e %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>não serve para estes arquivos</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>Converter</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld selecionado</numerusform>
            <numerusform>%lld selecionados</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>Compartilhar</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>Ações</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>Mais ações</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>Esvaziar a estante</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, indo para a estante</numerusform>
            <numerusform>%@, indo para a estante</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>Pré-visualização</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Copiar %lld arquivo</numerusform>
            <numerusform>Copiar %lld arquivos</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Remover %lld arquivo</numerusform>
            <numerusform>Remover %lld arquivos</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>Arraste arquivos para cá</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>O original fica onde está.</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>Histórico de bateria de hoje</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>Registrado localmente enquanto o widget de bateria estiver posicionado e o kelto estiver rodando. Consumo em pontos percentuais; intervalos e carregamento não contam.</translation>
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
            <numerusform>%lld ponto percentual usado</numerusform>
            <numerusform>%lld pontos percentuais usados</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>Não foi possível salvar o histórico</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>Carga · verde = carregando · só horários registrados</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>Hoje</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>O histórico de hoje começa agora.</translation>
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
        <translation>Carregando</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>Na tomada</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>Lendo o nível da bateria…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>Nível da bateria indisponível</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>Nenhuma bateria encontrada</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>Configurar baterias de dispositivos</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>Nenhum serviço de calendário responde (Evolution Data Server)</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>Os eventos precisam de acesso</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>Sem acesso aos calendários</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>Permitir acesso</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>O kelto precisa de acesso aos seus calendários</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>Configurações → Privacidade → Calendários</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>Abrir as configurações do sistema</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>Livre hoje e amanhã</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>AMANHÃ</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>Participar</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>Abrir o calendário</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>Permitir acesso aos calendários</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>Nenhum evento hoje</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>Nenhum evento hoje nem amanhã</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>Calendário livre</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>hoje e amanhã</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>o dia todo</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>amanhã</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>amanhã · o dia todo</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>agora · até </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>amanhã </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hoje, %@, semana %lld</numerusform>
            <numerusform>Hoje, %@, semana %lld</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>Tela</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>Som</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>Ativar ou desativar o som</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>Escolha a saída de som nas configurações de som</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>Abrir a saída de som</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>Abre as configurações de som do desktop. Escolha lá a saída para o computador inteiro.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>Só indicador. Só é possível ligar e desligar nas configurações do desktop.</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>Ligado</translation>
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
        <translation>Não foi possível abrir as configurações de som</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>Abra as configurações de som do desktop para escolher os alto-falantes ou outro dispositivo.</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>ligado</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>Desligar</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>Parar de manter acordado</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>Manter o computador acordado: clique direito para escolher uma duração</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>Nota cheia: o resto não cabe</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>Nota… fica até você apagá-la</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>As notificações estão desligadas</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>Falta permissão</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>Sem conexão</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>Mostrar notificações</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mostrar %lld notificação</numerusform>
            <numerusform>Mostrar %lld notificações</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>Limpar só a lista do kelto</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>Novos avisos aparecem aqui. A lista só é mantida até você sair.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>Ative as notificações nas configurações.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>Novo lembrete…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>Não salvo</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>ano que vem</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>ano passado</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>em %lld ano</numerusform>
            <numerusform>em %lld anos</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld ano</numerusform>
            <numerusform>há %lld anos</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>mês que vem</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>mês passado</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>em %lld mês</numerusform>
            <numerusform>em %lld meses</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld mês</numerusform>
            <numerusform>há %lld meses</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>semana que vem</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>semana passada</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>em %lld semana</numerusform>
            <numerusform>em %lld semanas</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld semana</numerusform>
            <numerusform>há %lld semanas</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>depois de amanhã</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>anteontem</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>em %lld dia</numerusform>
            <numerusform>em %lld dias</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>em %lld hora</numerusform>
            <numerusform>em %lld horas</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld hora</numerusform>
            <numerusform>há %lld horas</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>em %lld minuto</numerusform>
            <numerusform>em %lld minutos</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld minuto</numerusform>
            <numerusform>há %lld minutos</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>em %lld segundo</numerusform>
            <numerusform>em %lld segundos</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %lld segundo</numerusform>
            <numerusform>há %lld segundos</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld pendente: abrir lembretes</numerusform>
            <numerusform>%lld pendentes: abrir lembretes</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tarefas: %lld pendente</numerusform>
            <numerusform>Tarefas: %lld pendentes</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>Permitir acesso aos lembretes</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>Nada pendente</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>pendente</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>O serviço de calendário (Evolution Data Server) não responde.</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>Sem acesso aos lembretes</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>O kelto precisa de acesso aos seus lembretes</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Concluir %@</numerusform>
            <numerusform>Concluir %@</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>Memória</translation>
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
            <numerusform>%@ de %@</numerusform>
            <numerusform>%@ de %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ livre</numerusform>
            <numerusform>%@ livre</numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>Minutos</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>Minutos ou H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>Duração exata do temporizador</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>Definir o tempo restante · ex.: 97 ou 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>Minutos ou H:MM · ex.: 97 ou 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>Duração do temporizador</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>Informe de 1 minuto a 12 horas.</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>Iniciar</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>pausado</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ em andamento</numerusform>
            <numerusform>%@ em andamento</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>Definir duração…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>Definir a duração exata</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>Definir a duração do temporizador</translation>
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
        <translation>Som no fim: ligado</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>Som no fim: desligado</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>Foco ↔ Pausa</translation>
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
            <numerusform>%@: de %lld a %lld graus</numerusform>
            <numerusform>%@: de %lld a %lld graus</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>Escolha um local nas configurações</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>automático</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>Remover acessório</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>Celular</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>Os níveis chegam localmente e criptografados pelo KDE Connect. Níveis mais antigos mostram um horário. Após uma desconexão, pareie de novo.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>Instale o KDE Connect no seu celular e pareie-o com este computador no KDE Connect; os dois dispositivos pedem uma confirmação. Depois, o kelto lê o nível da bateria do celular.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>Conexão</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>Desconectar</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>Esquecer dispositivos</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>Parar pareamento</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>Parear celular</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Acessório Bluetooth</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>Fones sem fio muitas vezes não informam os níveis do fone esquerdo, do direito e do estojo de carga pelo serviço público de bateria Bluetooth. Eles só aparecem quando o modelo oferece esse serviço. Nenhum valor é inventado para caixas de som, rastreadores e outros acessórios.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>Acessórios com um serviço de bateria Bluetooth público podem informar o nível diretamente ao kelto.</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>Conectar</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>Parar busca</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>Procurar acessórios</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>O consumo diário no widget largo se refere a este computador.</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>Em cima</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>Embaixo</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>Na lateral</translation>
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
        <translation>Sem estimativa</translation>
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
        <translation>O próprio indicador de uso da Anthropic, pelo login do Claude Code — os mesmos valores de /usage. Quando o login expira, o próprio Claude Code o renova.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Os limites que a CLI do Codex grava nos logs de sessão, com janelas de 5 horas e semanal.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>O uso semanal do menu da conta do app Grok Bot, via acessibilidade.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>Acesso permitido, mas falta o login do Claude Code: não há item do chaveiro “Claude Code-credentials” nem o arquivo ~/.claude/.credentials.json. Sem ele, os limites exatos do Claude continuam indisponíveis.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>Editar página</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>Este ambiente de trabalho não tem uma bandeja do sistema para mostrar o ícone. Se a engrenagem também estiver desligada, abrir o kelto de novo abre esta janela.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>As linhas mais antigas deste chat não foram guardadas, para que ele não fique grande demais.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>Abrir o notch</translation>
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
        <translation>Este computador</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>ID do aplicativo</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>Indisponível: este desktop não oferece resposta tátil aos programas.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>Indisponível: nenhuma tela tem recorte de câmera.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>Indisponível: no X11 nenhuma janela consegue ficar fora do compartilhamento de tela e das gravações.</translation>
    </message>
</context>
</TS>
