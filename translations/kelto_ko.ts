<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5시간 + 주간(연동)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>항상 5시간</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>항상 주간</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>스페이스</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>시스템 설정과 같게</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>항상 줄이기</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>흰색</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>검은색</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>분홍색</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>빨간색</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>없음</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>보라색</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>초록색</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>주황색</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>파란색</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>노란색</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>첫 페이지</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>마지막으로 연 페이지</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>낮음</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>보통</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>높음</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>지금 확인…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>업데이트</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>설정…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>제공자 폴더 열기</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>kelto 종료</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>업데이트는 공개 릴리스부터 제공됩니다. 이 로컬 미리 보기 버전은 컴퓨터에서 직접 업데이트됩니다.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>하루에 한 번. 동의하기 전에는 아무것도 설치하지 않습니다.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>마지막 확인: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>제공자</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>일반</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>언어</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>모양</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>동작</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>노치 옆</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>페이지 및 위젯</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>알림</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>키보드 및 터치패드</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>사용량 표시</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>채팅</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>보관함</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>클립보드</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>기기 배터리</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>권한</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>kelto 정보</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>kelto 설정하기</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>나중에 설정</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>노치로 이동</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – 설정</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>타이머 종료</translation>
    </message>
    <message id="%lld min · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld분 · %@</numerusform>
        </translation>
    </message>
    <message id="Fokus">
        <source></source>
        <translation>집중</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>휴식</translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation>Liquid Glass</translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation>Liquid Glass 페이드</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>스모크 글라스</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>투명 스모크 글라스</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>하드웨어 노치처럼 순수한 검은색</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>투명한 유리, 뒤의 색이 부드럽게 비침</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>위는 검은색, 아래로 갈수록 Liquid Glass</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>위는 검은색, 아래로 갈수록 색유리</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>위는 검은색, 아래로 갈수록 투명한 유리</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>왼쪽</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>오른쪽</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>바깥 왼쪽</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>바깥 오른쪽</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>안쪽 왼쪽</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>안쪽 오른쪽</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>좁게</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>보통</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>넓게</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>아주 넓게</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>왼쪽 위</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>위 가운데(노치)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>오른쪽 위</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>왼쪽 아래</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>아래 가운데</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>오른쪽 아래</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>왼쪽 가장자리</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>오른쪽 가장자리</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>타이머</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>음악</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>에이전트</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>복사됨</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>캘린더</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>날씨</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>절전 방지</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>채팅 및 세션</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>세션</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>메모</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>할 일</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>시스템</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>제어</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>배터리</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>뽀모도로: 집중과 휴식</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Spotify에서 재생 중인 곡</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>각 에이전트의 남은 사용량</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>보관함에 둔 파일</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>최근 복사한 항목</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>오늘과 내일의 일정</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>기온과 하늘</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>컴퓨터가 잠자기 모드로 들어가지 않게 유지</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>최근 채팅과 프로젝트, Claude Code나 Codex에서 바로 이어 하기</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>실행 중인 Claude 및 Codex 세션</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>계속 남아 있는 메모</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>완료하지 않은 미리 알림 체크</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>프로세서, 메모리, 디스크</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>제어: 밝기, 소리, Wi-Fi, Bluetooth, 다크 모드</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>충전량과 오늘의 배터리 기록</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>다른 앱에서 최근 받은 배너</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>아이콘</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>작게 절반</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>세로 절반</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>작게</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>크게</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>크게, 중간 너비</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>크게, 전체 너비</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>노치 열림</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>보관함이 파일을 받지 못했습니다</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>보관함이 없습니다</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>보관함 위젯을 페이지에 추가하세요.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>완료 — 이 창을 닫아도 됩니다. kelto가 곧 로그인을 다시 확인합니다.</translation>
    </message>
    <message id="Claude %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ fehlt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” 없음</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”의 형식이 잘못되었습니다</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>이 컴퓨터에 없음</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>채팅만</translation>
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
            <numerusform>%@: 올바른 JSON이 아닙니다(%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 파일이 너무 큽니다</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>JSON 객체가 아님</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@”은(는) 기본 제공 항목입니다</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@”은(는) ID로 사용할 수 없습니다</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@”이(가) 이미 있습니다</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”은(는) 일반 파일이 아닙니다.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” 파일이 이미 있습니다.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”은(는) ID로 사용할 수 없습니다</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” 폴더를 만들 수 없습니다.</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>파일을 쓸 수 없습니다: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>제공자 이름이 필요합니다.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>키링이 키를 받아들이지 않았습니다.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>한도 도달</translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld%%</numerusform>
        </translation>
    </message>
    <message id="Limit">
        <source></source>
        <translation>한도</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>주간</translation>
    </message>
    <message id="%lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld분</numerusform>
        </translation>
    </message>
    <message id="%lld h" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld시간</numerusform>
        </translation>
    </message>
    <message id="%lld Tage" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld일</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld분</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld시간</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>Codex 사용: ChatGPT 계정으로 로그인한 OpenAI의 Codex 명령줄. ChatGPT 앱 자체의 채팅은 kelto가 읽지 않습니다.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude 계정으로 로그인한 Claude Code 사용. %@ 및 Cowork의 채팅은 kelto가 읽지 않습니다.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Google 로그인을 지원하는 공식 Gemini 명령줄이 있지만 kelto는 아직 연결하지 않습니다.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>주간 사용량만, 접근성 기능을 통해 Grok Bot 앱에서 읽습니다. 채팅 없음.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q에는 공식 명령줄이 있지만 kelto는 아직 연결하지 않습니다.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>도구가 설치되지 않음</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>로그인 필요</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>‘접근성’ 권한 필요</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>로그인 중…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>파일에서 사용량 가져오기</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>명령에서 사용량 가져오기</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>HTTP로 채팅</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>명령으로 채팅</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>사용량과 채팅 없음</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>kelto 기본 제공</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>사용자가 추가함</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>브라우저 전용</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>로그인</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>사용량</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto가 도구의 로그인 여부와 로그인한 계정을 확인하고 로그인합니다.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>노치에 한도를 얼마나 사용했는지 표시합니다.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>노치에서 이 제공자와 채팅합니다.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>이 컴퓨터에서 실행 중인 세션이 노치에 표시됩니다.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>연결됨</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>상태 확인 안 됨</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>사용 가능 — 아직 설정 안 됨</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>곧 지원 예정</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>설정됨</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>확인 중…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>브라우저에서 로그인을 완료하세요…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>추가됨 · 연결을 확인할 수 없음</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>아직 설정 안 됨</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Claude 계정으로 Claude Code(명령줄) 사용</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>ChatGPT 계정으로 로그인한 OpenAI의 Codex 명령줄 사용</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Grok Bot 앱에서 주간 사용량을 읽습니다. 접근성 권한이 필요합니다</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code 로그인 파일을 다른 사용자가 읽을 수 있습니다(chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code 로그인 파일이 본인 소유의 일반 파일이 아닙니다(~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code 로그인 파일을 읽을 수 없습니다(~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code에 로그인하지 않았습니다</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>설정 → 권한에서 Claude 로그인 정보에 대한 접근을 허용하세요</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code 로그인이 %@에 만료됨</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>접근이 허용되었습니다. kelto가 Claude의 한도를 읽을 수 있습니다.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>접근이 허용되었습니다. Claude Code 로그인이 만료되었습니다. 제공자에서 다시 로그인하세요.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic에 연결할 수 없음</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Claude 로그인 만료됨</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic 응답 %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>한도 도달 · %@부터 사용 가능</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>5시간 동안 %@ 중</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>5시간 동안 사용 없음</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>5시간 기준 · 설정된 한도 없음</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>로그인 안 됨</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>해제: </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>기한: </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>연결 안 됨</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>사용량 데이터 없음</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>구간 한도 없음</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@부터 사용 가능</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>로그인</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>허용</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>여유</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@에 초기화</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@까지</numerusform>
        </translation>
    </message>
    <message id=" · %@ %lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · %@ %lld%%</numerusform>
        </translation>
    </message>
    <message id="%@ zurückgesetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 초기화됨</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>아직 읽은 사용량 없음</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto에 접근성 권한이 없습니다</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>보고된 사용량 없음</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>한도 도달 · 해제 시각 보고 없음</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>해제 시각 도달 · 사용량 데이터 업데이트 중</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@부터 다시 사용 가능</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>대기열에 있음</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>실행 중</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>응답 대기 중</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>완료</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>오류</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>취소됨</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 오류</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 취소됨</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 완료</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>도구</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>제목 없음</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>새 알림</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>준비됨</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 입력 중</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>소리 출력</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>전원 어댑터 연결됨</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>전원 어댑터 분리됨</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Caps Lock</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>켬</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>끔</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>없음</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>에이전트 막대</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>에이전트 링</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>주 에이전트 %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>주 에이전트 링</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>다음 초기화</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>채팅 상태</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>시각</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>날짜</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>주차</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>두 번째 시간대</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>카운트다운</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>하루 진행률</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>한 해 진행률</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>일출/일몰</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>달의 위상</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>다음 일정</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>미리 알림</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>북마크</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>사용자 지정 텍스트</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>배터리</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>메모리</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>디스크 여유 공간</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>네트워크 속도</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>음량</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>가동 시간</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>키보드 언어</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>카메라 및 마이크</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>절전 방지</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>프로젝트 없음</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>방금</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>이미지 %@ %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>카드 크기</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>작은 카드</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>큰 카드</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>방금 전</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld분 전</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld시간 전</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>어제</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld일 전</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>모든 알림</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld퍼센트</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>알림을 해당 앱에서 엽니다</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>닫기(Esc)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>목록 닫기</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>모두 지우기</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>다른 앱의 알림</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld개 더 보기</numerusform>
        </translation>
    </message>
    <message id="%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message id="Keine Mitteilungen">
        <source></source>
        <translation>알림 없음</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@에서 열기</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>kelto 목록에서 제거 — 알림 자체는 남아 있습니다</translation>
    </message>
    <message id="%@: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %@</numerusform>
        </translation>
    </message>
    <message id="Mitteilung">
        <source></source>
        <translation>알림</translation>
    </message>
    <message id="+%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>+%lld</numerusform>
        </translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>홈</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>페이지 %lld</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>페이지 추가</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>설정</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>제거</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: 절전 방지</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>무제한</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15분</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30분</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1시간</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2시간</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4시간</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ %@에 초기화</numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld시간 %lld분</numerusform>
        </translation>
    </message>
    <message id="Neumond">
        <source></source>
        <translation>삭</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>반달</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>보름달</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>차오르는 달</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>기우는 달</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>끔</translation>
    </message>
    <message id="%lld GB" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld GB</numerusform>
        </translation>
    </message>
    <message id="KW %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld주차</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>텍스트</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>설정 → 페이지 및 위젯에서 장소를 입력하세요</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>일출</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>일몰</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>맑음</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>맑음</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>대체로 맑음</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>대체로 맑음</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>구름 조금</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>안개</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>이슬비</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>어는 이슬비</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>약한 비</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>비</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>강한 비</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>어는 비</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>눈</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>싸락눈</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>소나기</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>소낙눈</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>뇌우</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>우박을 동반한 뇌우</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>흐림</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>장소가 설정되지 않음</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>불러오는 중…</translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation>샌프란시스코</translation>
    </message>
    <message id="New York">
        <source></source>
        <translation>뉴욕</translation>
    </message>
    <message id="São Paulo">
        <source></source>
        <translation>상파울루</translation>
    </message>
    <message id="London">
        <source></source>
        <translation>런던</translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation>베를린</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>이스탄불</translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation>두바이</translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation>인도</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>싱가포르</translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation>상하이</translation>
    </message>
    <message id="Tokio">
        <source></source>
        <translation>도쿄</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>시드니</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>북마크 %@ 열기</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>설정 → 페이지 및 위젯에서 주소를 입력하세요</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>지금</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 완료, 응답을 기다리는 중</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%2$lld개 세션 중 %1$lld개 작업 중</numerusform>
        </translation>
    </message>
    <message id="%@: %lld °C" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld °C</numerusform>
        </translation>
    </message>
    <message id="Ort unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>설정 → 페이지 및 위젯에서 장소를 입력하세요</translation>
    </message>
    <message id="%lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld°</numerusform>
        </translation>
    </message>
    <message id="heute">
        <source></source>
        <translation>오늘</translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld일</numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 제거</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 왼쪽으로</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 오른쪽으로</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>크기: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld페이지로</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>드래그하여 크기 조절</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 크기 조절</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>여기에 위젯 배치(%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>빈 공간, %lld열 %lld행</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>위젯 선택</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>이 페이지는 비어 있습니다</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>완료</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>위젯 편집…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>드래그하여 %@와(과) %@의 너비 나누기</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@와(과) %@ 사이 경계</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>크기 선택</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>이 크기만</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>크기 %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — 현재 상태</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@(%2$@)</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 행에 공간이 없습니다</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>타이머, 작업 중인 에이전트, 음악 등 지금 실행 중인 것을 표시합니다. 실행 중인 것이 없으면 여기서 선택한 것을 표시합니다.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>자동</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>페이지에 추가</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: 공간 없음 — 먼저 위젯을 제거하거나 줄이세요</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>이 페이지에 공간이 없습니다</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>모든 위젯이 이미 배치되었습니다</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>버리기</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>적용</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>페이지 유지</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>페이지 제거</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>새 페이지</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>더 이상 페이지를 추가할 수 없습니다</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>이미 혼자 있습니다</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>놓으면 이 위젯으로 새 페이지가 열립니다</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>여기에는 새 페이지를 만들 수 없습니다</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ 기본값</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>편집</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>표시기 %@ 제거</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>드래그 또는 클릭: 작게</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>드래그 또는 클릭: 크게, 측면 전체</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 작게</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 크게</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>페이지 그대로 유지</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>페이지 삭제 — ✓로 확인</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld페이지 유지</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld페이지 삭제</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code에 로그인하지 않았습니다 — 에이전트 탭에서 ‘로그인’을 클릭하세요.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>10분이 지나도 응답 없음</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code가 종료됨(%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex에 로그인하지 않았습니다 — 에이전트 탭에서 ‘로그인’을 클릭하세요.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>코드</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>먼저 ‘코드’에 사용할 기존 프로젝트 폴더를 선택하세요.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>응답 없음</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>Codex CLI를 찾을 수 없음</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Claude Code를 찾을 수 없음</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>이 세션 ID는 이어서 진행할 수 없습니다.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>원래 프로젝트 폴더를 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>여기서 답장하려면 %@ 명령줄을 설치하세요.</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>이 프로젝트에서 이미 kelto 응답이 실행 중입니다.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>이 세션은 방금 다른 곳에서 작성되었습니다. 잠시 후 다시 답장할 수 있습니다.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>로그인이 변경되었거나 준비되지 않았습니다 — 제공자를 확인하세요.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>그사이 다른 곳에서 채팅이 변경되었습니다. 다시 여세요.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>15분이 지나도 응답 없음</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>세션 또는 프로젝트 폴더가 잘못됨</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>잘못된 세션 응답</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex가 종료됨(%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>기본값</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>매우 높음</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>최대</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>울트라</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>최소</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@이(가) 작업할 폴더</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>선택</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@에 대한 채팅이 정의되지 않았습니다</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>Codex 응답 파일을 만들 수 없습니다.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>응답 %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>연결할 수 없음: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>응답이 너무 큽니다.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>시간 초과</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>잘못된 주소: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>토큰은 https를 통해서만 또는 이 컴퓨터로만 전송됩니다: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>응답 없음(%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>정의된 명령 없음</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@을(를) 찾을 수 없음</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>제공자 설정</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>아직 연결된 에이전트 없음</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Claude 또는 Codex 계정을 연결하세요</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · 스크롤하여 두 한도(5시간과 주간) 전환</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · 클릭</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · 마지막으로 읽은 값</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>복사</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>코드 복사</translation>
    </message>
    <message id="%@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@</numerusform>
        </translation>
    </message>
    <message id="Spotify antwortet nicht">
        <source></source>
        <translation>Spotify가 응답하지 않습니다</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>먼저 Spotify를 연 다음 다시 시도하세요.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Spotify 제어가 허용되었습니다.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>이전</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>다음</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>셔플: 켬</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>셔플: 끔</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>재생</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Spotify 열기</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify가 실행 중이 아닙니다</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify에서 재생 중인 것이 없습니다</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>권한 없음</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>새 채팅 시작</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>새 채팅</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>기본값 · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>추론 강도</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>다른 폴더…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>채팅 — 대화만, 도구 없음</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>코드 — 프로젝트 폴더에서 작업하며 파일을 변경할 수 있음</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>도구: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>프로젝트에서 계속…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>답장 보내기</translation>
    </message>
    <message id="%@ · %@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ · %@</numerusform>
        </translation>
    </message>
    <message id="%@, %@%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@%@</numerusform>
        </translation>
    </message>
    <message id=", läuft gerade">
        <source></source>
        <translation>, 지금 실행 중</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>모든 세션</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · 터미널에서</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · %@에서</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>Codex 앱</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>Claude 앱</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 작업 중…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>이 세션으로 전환</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@(%@), </numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation>작업 중</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>대기 중</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>세션 없음</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld개 작업 중</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>모두 대기 중</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>세션: %lld개, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>세션</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@(%@) · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>채팅에서 열기</translation>
    </message>
    <message id="%@, %@, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@, %@</numerusform>
        </translation>
    </message>
    <message id="· %@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>· %@ · %@</numerusform>
        </translation>
    </message>
    <message id="Starte Claude Code oder Codex im Terminal">
        <source></source>
        <translation>터미널에서 Claude Code 또는 Codex를 시작하세요</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>현재 채팅</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>모두</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>모든 프로젝트</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>채팅 새로 고침</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>프로젝트 폴더가 없거나 채팅이 아직 작업 중입니다. 먼저 확인하세요.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>채팅을 읽는 중…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>로컬 채팅 없음</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code 및 Codex · 새 채팅을 여기서 바로 시작할 수 있습니다.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>모든 채팅</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>프로젝트에서 작업</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>코드는 선택한 프로젝트의 파일을 변경할 수 있습니다.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>프로젝트 없음 · 대화만</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>다른 프로젝트 폴더…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>프로젝트 폴더</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>실시간 · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>최근 채팅 보기</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>활성 세션 보기</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>채팅은 내 계정으로 실행됩니다</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 입력 중…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@에게 메시지…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@와(과) 새 채팅</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>모델, 추론 강도, 모드는 위에서 설정합니다.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>아래에 입력하세요 — Enter로 보냅니다.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>메시지 보내기</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>연결 안 됨</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>공개 배터리 서비스를 제공하는 액세서리를 찾을 수 없음</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>배터리 서비스를 제공하는 액세서리 검색 중…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>액세서리 연결 중…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth를 사용할 수 없음</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>액세서리 연결이 끊겼습니다. 마지막 충전량은 시각과 함께 계속 표시됩니다.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>배터리 잔량 수신됨</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>휴대폰 연결 서비스에 연결할 수 없음</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>연결이 끊겼습니다. 업데이트하려면 다시 페어링하세요.</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@에 연결됨</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… 잘림: 메시지가 너무 길어 전체를 보관할 수 없었습니다.</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>큰 위젯 2개 나란히</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>3개 나란히, 2줄</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@자</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld줄</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@에서</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>고정됨</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>링크</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>색상</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>이미지</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>음소거</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>밝기</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>밝게</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>어둡게</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>비워 두기</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>각 에이전트를 고유 색상의 막대로</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>각 에이전트를 링으로</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>주 에이전트의 한도</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>주 에이전트를 링으로</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>가장 빠듯한 한도가 초기화되는 시각</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>작업 중인 세션, 완료되면 초록색</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>대화 중에 점 표시</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>시와 분</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>요일과 날짜</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>ISO 주차</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>다른 지역의 시각</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>특정 날짜까지 남은 일수</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>실행 중인 집중 타이머</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>하루 중 지난 비율</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>한 해 중 지난 비율</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>다음 일출 또는 일몰</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>오늘의 달 위상</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>일정까지 남은 분</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>완료하지 않은 미리 알림</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>웹사이트 하나, 클릭 한 번</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>음악 재생 중 앨범 커버</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>단어나 이모지</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>충전량, 20% 미만이면 빨간색</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>프로세서 부하</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>사용 중인 메모리</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>여유 공간</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>초당 다운로드</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>출력 음량</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>마지막 재시작 이후</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE, EN …</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>고정되면 켜짐</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>사용 중이면 초록/주황</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>보관함의 파일 수</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>복사한 항목 수</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>컴퓨터가 잠들지 않게 유지하는 동안 링 안에 컵 표시</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>시간</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>날짜 및 세계</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>컴퓨터</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@”은(는) 알 수 없는 필드입니다</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” 명령을 찾을 수 없음</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>서버가 HTTP로 응답하지 않습니다.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>주소가 %@(으)로 리디렉션됩니다 — 채팅은 리디렉션을 따르지 않습니다.</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>서버 응답(HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>서버가 응답하지 않습니다 — %lld초 후 중단했습니다.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>서버 응답이 %lld KB보다 큽니다 — 중단했습니다.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>서버에 연결할 수 없습니다: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>사용량 파일이 없습니다.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>사용량 파일이 (아직) 없습니다 — 파일이 생기면 kelto가 바로 읽습니다.</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>사용량 명령</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>채팅 명령</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>이어 하기 명령</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>이름이 없습니다.</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>사용량도 채팅도 없음 — 이 제공자는 kelto에서 할 수 있는 일이 없습니다.</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@이(가) 없습니다.</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@이(가) %@을(를) 시작합니다</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”은(는) 이 컴퓨터에서 실행할 수 있는 프로그램이 아닙니다.</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@에는 메시지를 넣을 {message}가 필요합니다.</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>주소가 올바른 URL이 아닙니다.</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>https만 가능 — 암호화되지 않은 http는 이 컴퓨터로만.</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>채팅 전송 대상: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>사용량을 읽을 수 없습니다(JSON 아님).</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>사용량에 “windows”가 없습니다 — 노치에 막대가 표시되지 않습니다.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>사용량 읽음: 구간 %lld개</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>파일에서</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>명령에서</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>없음</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>명령</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>채팅 없음</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>아직 설정된 제공자 없음</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 설정이 아직 더 필요합니다</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>kelto와 함께 작동하는 AI 제공자 — 기본 제공 또는 사용자가 추가한 것, 각각 할 수 있는 일.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>kelto의 시작 방식과 설정을 찾는 곳.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>kelto의 언어. 기본값은 영어입니다.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>열린 노치의 모양 — 검은색, Liquid Glass 또는 스모크 글라스.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>노치의 위치와 포인터에 반응하는 방식.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>노치 왼쪽과 오른쪽에 표시할 내용(닫혔을 때와 열렸을 때).</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>열린 노치의 페이지와 그 위젯에 필요한 것.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>알림이 오면 노치에서 튀어나오는 말풍선.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>키보드 단축키, %@+숫자, 스와이프.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>노치에 표시할 한도, 출처, 다시 읽는 빈도.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>노치의 채팅이 대화할 에이전트.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>노치로 끌어다 놓은 파일을 나중을 위해 보관합니다.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>복사한 내용을 노치에 목록으로 — 텍스트와 이미지.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>휴대폰과 지원되는 액세서리의 배터리 잔량.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>kelto가 데스크톱에서 필요로 하는 것, 로그 저장 위치, 처음 상태로 초기화.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>버전 및 배경.</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>노치</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>콘텐츠</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>JPEG로</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>PNG로</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>HEIC로</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>축소</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>위치 정보 제거</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>배경 제거</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>텍스트 인식</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>하나의 PDF로</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>압축</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>변환 중…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>축소 중…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>위치 정보 제거 중…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>배경 분리 중…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>텍스트 읽는 중…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>PDF 만드는 중…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>압축 중…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@에 쓸 수 없음</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>이미 %@px보다 작음</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>이미지가 아님</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>피사체를 찾을 수 없음</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>텍스트를 찾을 수 없음</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>읽을 수 없음</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>이미지도 PDF도 아님</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>읽을 수 있는 파일 없음</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>취소됨</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>텍스트 복사됨(%lld줄)</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>새 파일 1개</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>새 파일 %lld개</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld개 건너뜀%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>할 일 없음</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>위치 정보 없음</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>형식</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>파일을 더 이상 사용할 수 없거나 kelto에 접근 권한이 없습니다.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>일부 파일을 보관함에 넣지 못했습니다. 파일이 아직 있는지, kelto가 접근할 수 있는지 확인하세요.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>보관함에 넣음 — 다른 작업이 실행 중이라 “%@”은(는) 기다리지 않습니다</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld페이지</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>보관함(파일 %lld개)</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>kelto에 오신 것을 환영합니다</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>노치 사용법</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>어떤 제공자를 사용하나요?</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>로그인</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Claude 안전하게 연결</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>연결 확인</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>내 위젯, 내 권한</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>이미지 도구가 없습니다</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>한 번 더 클릭하면 고정된 항목을 포함한 모든 항목이 삭제됩니다</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>모든 항목 삭제</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>정말로 모든 항목 삭제</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>목록 비우기</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>정말인가요?</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>크게 보기</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>전체 읽기</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>고정 해제</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>고정 — 항상 맨 위에 있고 삭제되지 않습니다</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>목록에서 제거</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>항목을 복사합니다</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>고정</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>열기</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>이미지가 너무 큼</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>텍스트 또는 앱 검색</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>복사한 항목 검색</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>검색 지우기</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”에 대한 결과 없음</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>클립보드 기록이 꺼져 있습니다</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>아직 복사한 항목 없음</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>설정 → 클립보드</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>열린 노치에서 제스처를 받기 위해 필요합니다.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>접근성</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto는 안정적인 좌우 스와이프, 일부 단축키, 시스템 제어를 위해 데스크톱의 접근성 버스(AT-SPI)를 사용합니다. Grok 사용량과 선택 사항인 알림 위젯에도 필요합니다.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>허용하지 않아도 kelto를 사용하고 페이지를 클릭해 넘길 수 있습니다. 제스처와 위 기능은 제한될 수 있습니다.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>이 기능이 필요할 때만 켜세요. 나중에 데스크톱 설정에서 다시 끌 수 있습니다.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>이 데스크톱은 접근성 버스(AT-SPI)를 제공하지 않습니다.</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>허용됨</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>아직 허용 안 됨</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>시스템 설정에서 보기…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>접근성 설정 열기…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>그곳에서 접근성을 켠 다음 이 창으로 돌아오세요.</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>접근성 켜기</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>이 세션의 접근성 버스(AT-SPI)를 켭니다.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>설정하기</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>확인할 항목이 없습니다.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>다시 확인</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>사용하는 것을 선택하세요 — 모두 연결할 필요는 없으며 나중에 더 추가할 수 있습니다.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>기타 제공자 — 곧 지원 예정 또는 브라우저 전용</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>Claude를 선택하지 않았습니다. 선택한 제공자에는 Claude 로그인 정보에 대한 접근이 필요하지 않습니다.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>로컬 채팅 및 프로젝트</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>Codex와 Claude Code의 경우 kelto는 각 도구의 로컬 로그인 상태, 사용량 기록, 세션을 읽습니다. 채팅을 이어 가면 메시지는 선택한 도구를 통해 해당 제공자에게 전송됩니다.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto는 kelto에서 연 프로젝트의 폴더만 읽습니다. 파일 전체에 대한 접근을 설정할 필요는 없습니다.</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · 로그인 정보</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Claude의 5시간 및 주간 한도를 가져오기 위해 kelto는 Claude Code의 로그인 정보를 읽습니다. 키링(Secret Service)의 “Claude Code-credentials” 항목이나, 없으면 Claude Code 자체의 자격 증명 파일입니다. 로그인 정보는 Anthropic에 요청할 때 사용되며 kelto는 사본을 저장하지 않습니다.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto는 Claude Code와 같은 방식으로 로그인 정보를 읽습니다. 여기서 한 번 동의하면 유지됩니다. 동의하지 않으면 Claude의 정확한 한도를 표시할 수 없습니다.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Claude 로그인 정보 접근 허용</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>로그인 정보 읽는 중…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>kelto를 열려면 화면 위쪽의 탭으로 포인터를 옮기세요.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>이 설정은 언제든지 설정 → 제공자 → ‘설정 안내 보기’에서 다시 찾을 수 있습니다.</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>빠진 권한은 나중에 설정 → 권한에서 허용할 수 있습니다. kelto를 업데이트해도 선택 사항은 유지됩니다.</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>캘린더 서비스(Evolution Data Server)가 응답하지 않습니다. 그래도 계속할 수 있습니다.</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Claude Code나 Codex 작업이 완료, 실패 또는 중단되면 노치가 닫혀 있어도 데스크톱에서 알려 줄 수 있습니다. 클릭하면 노치에서 열립니다.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>완료된 작업 알림</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>알림 허용…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>데스크톱 알림 허용됨</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>알림 서비스(org.freedesktop.Notifications)가 응답하지 않습니다. 그래도 계속할 수 있습니다.</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld/%lld단계</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>건너뛰기</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>설치…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>허용…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>터미널에서 로그인…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>로그인 페이지 열기</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>터미널에서 로그인을 기다리는 중…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>선택한 제공자 없음 — 이대로 kelto를 사용하고 나중에 설정 → 제공자에서 추가할 수 있습니다.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>로그인하면 터미널에서 도구 자체의 로그인이 실행되고 브라우저에서 제공자 페이지가 열립니다. 그런 다음 kelto가 도구에 로그인한 계정을 읽습니다.</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto는 AI 제공자를 노치에 표시합니다.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>한도가 얼마나 남았는지</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>채팅과 Claude Code 및 Codex 세션 — 제공자가 허용하는 범위에서 이어 쓰기</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>작업이 끝나면 알림</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>모든 접근은 사용자가 결정합니다</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>먼저 목적을 설명합니다. 권한은 데스크톱에서 직접 허용합니다. 모든 단계는 건너뛸 수 있습니다.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>AI 로그인 정보는 제공자에게 남아 있습니다. Claude의 경우 키링이 암호를 요청할 수 있으며, 암호는 키링 자체의 대화 상자에만 입력합니다.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>브라우저나 웹 앱의 채팅은 읽지 않습니다. 제공자가 공식적으로 제공하지 않는 것은 kelto에 ‘사용할 수 없음’으로 표시됩니다.</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>구독에 API 사용이 자동으로 포함되지는 않습니다. API 키가 필요한 경우 kelto가 미리 알려 드립니다.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>이 시스템에서는 사용할 수 없습니다.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>이 권한은 해당 위젯에만 필요합니다. 지금 설정하지 않아도 됩니다.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>데스크톱 캘린더(Evolution Data Server)에서 읽은 오늘과 내일의 일정을 표시합니다. 캘린더 위젯은 일정을 읽기만 하고 만들지 않습니다.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>캘린더 접근 요청…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>캘린더 설정 열기…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>완료하지 않은 작업을 표시하고, 클릭하면 완료로 체크하며, 새 작업을 추가할 수 있습니다. 이를 위해 kelto는 작업 목록을 읽고 씁니다.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>작업 목록 접근 요청…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>작업 목록 설정 열기…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · 제어</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>재생 중인 곡을 읽고 이 컴퓨터에서 재생을 제어합니다. 먼저 Spotify를 여세요. 연결하면 Spotify의 미디어 플레이어 인터페이스에 접근하며, 다른 응용 프로그램에 대한 접근은 열리지 않습니다.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Spotify 연결…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>클립보드 및 보관함</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>클립보드는 기록을 켰을 때만 복사한 내용을 기록합니다. 항목은 이 컴퓨터에 남으며, 설정에서 특정 응용 프로그램을 제외할 수 있습니다.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>클립보드 기록 켜기</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>보관함은 끌어다 놓거나 선택한 파일을 받습니다.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>이 컴퓨터의 배터리는 별도 권한 없이 표시됩니다. 액세서리는 Bluetooth로 읽으며, 휴대폰은 확인된 페어링(KDE Connect)이 필요합니다. 가까이 있는 것만으로는 충분하지 않습니다.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Bluetooth와 로컬 네트워크는 기기를 설정할 때만 사용됩니다. 모든 액세서리가 배터리 잔량을 알려 주지는 않습니다.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>이 선택 위젯은 다른 응용 프로그램이 보내는 알림을 표시합니다. 응용 프로그램 이름과 미리 보기는 현재 세션 동안 이 컴퓨터에만 남습니다. 나중에 설정 → 알림에서 켤 수 있으며, 그곳에서 미리 보기를 숨길 수 있습니다.</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>열린 노치</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>유리 디자인은 kelto가 직접 그립니다. 뒤의 색은 비치지 않고 유리에는 선택한 색만 입혀집니다. 닫힌 노치는 모든 디자인에서 검은색입니다.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>유리 색상</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>배경색</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>배경은 이 Rezir 미리 보기에 적용됩니다.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>카드</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>‘시스템 설정과 같게’는 애니메이션 줄이기에 대한 데스크톱 설정을 따릅니다.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>카드 아래 그림자</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>열린 카드를 뒤쪽 창과 구분되게 띄웁니다.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>애니메이션</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>‘항상 줄이기’는 스프링 효과를 짧은 크로스페이드로 바꿉니다.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>설정 창 모양</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>‘시스템 설정과 같게’는 데스크톱의 밝은 또는 어두운 스타일을 따릅니다.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>이 창</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>노치는 항상 어두운 바탕에 밝은 색으로 내용을 그립니다.</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>채팅 및 세션에는 Claude Code와 Codex의 로컬 기록이 표시됩니다. 바로 이어 가거나 프로젝트에서 새로 시작할 수 있습니다. 코드는 프로젝트 파일을 변경할 수 있으며, 추가 권한은 계속 제공자가 확인합니다. 브라우저 채팅은 이 로컬 기록에 포함되지 않습니다.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>제공자…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>아직 채팅을 지원하는 제공자 없음</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>하나를 설정하면 노치에서 채팅할 수 있습니다.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>채팅 상대</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>채팅을 지원하는 사용자 제공자는 여기에 자동으로 나타납니다.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>열린 채팅 기억</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>돌아오면 같은 채팅이 열려 있습니다. 끄면 최근 채팅과 프로젝트가 다시 표시됩니다. 임시 저장된 글은 유지됩니다.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. 노치의 검색창 옆에도 있습니다.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>켜기 전까지는 꺼져 있습니다. 암호 관리자가 숨김으로 표시한 항목은 목록에 들어가지 않습니다. 직접 입력해 복사한 암호에는 이 표시가 없으므로 스위치가 꺼진 상태로 시작합니다.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>복사한 항목 기억</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>링크, 스니펫, 숫자 등 모든 종류의 텍스트와 복사한 이미지, 스크린샷까지.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>복사한 내용에 대한 접근</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>제한 없음 — 데스크톱이 따로 묻지 않습니다</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>비우기</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>기억됨</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>목록</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>최신 항목이 먼저, 고정된 항목은 맨 위 — 최대 개수에 포함되지 않으며 자동으로 삭제되지 않습니다. 노치에서: 입력하면 검색, ↑ ↓로 선택, ⏎로 복사, 스페이스로 카드 펼치기. 이 컴퓨터의 “~/.local/share/kelto”에만 저장됩니다.</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld개 항목</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>최대</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>목록이 가득 찰 때까지</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1일</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7일</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30일</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>보관 기간</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>카드</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>기억하지 않을 앱</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>이 앱에서 복사한 내용은 읽지도 않습니다. 암호 관리자는 처음부터 여기에 있습니다.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto는 활성 창의 프로세스로 앱을 알아봅니다. Wayland 앱의 창과 Flatpak 앱은 이 방법으로 알아볼 수 없으므로, 그 앱에서 복사한 내용은 이 목록으로 막을 수 없습니다.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>앱 추가…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>아직 없음</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>목록을 비울까요?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>고정된 항목을 포함해 기억된 모든 항목과 이미지가 삭제됩니다.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, kelto의 캐릭터</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>Rix와 함께</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>버전 %@(%@)</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>AI 에이전트를 위한 노치 표시 — Claude, Codex, Grok의 남은 사용량과 보관함, 클립보드, Spotify, 채팅.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>세부 정보</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>버전</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>빌드</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>로그인 시 시작</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto에는 독 아이콘도 창도 없습니다 — 노치가 곧 앱입니다.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>자동 시작 항목을 만들 수 없습니다.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>자동 시작 항목을 제거할 수 없습니다.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>설정을 여는 방법</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>둘 중 하나는 항상 켜져 있습니다. 응용 프로그램 메뉴에서 kelto를 다시 열어도 이 창이 나타납니다.</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>상태 영역 아이콘</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>클릭하면 설정이 열립니다.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>열린 노치의 톱니바퀴</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>카드 아래 막대의 맨 오른쪽.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>종료</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>kelto를 다시 시작할 때까지 노치가 사라집니다.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>이 선택은 kelto에만 적용됩니다. 기본 언어는 영어입니다.</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>앱 언어</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>kelto를 다시 시작할 수 없습니다. 앱을 종료한 후 다시 여세요.</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>선택한 언어를 모든 곳에 적용하려면 kelto를 다시 시작하세요.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>kelto 다시 시작</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>단축키 제거</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>다른 프로그램이 이미 %@을(를) 사용하고 있습니다. 기존 단축키가 유지됩니다.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>이 키보드에는 %@이(가) 없습니다. 기존 단축키가 유지됩니다.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>이 세션은 시스템 전체 단축키를 할당하지 않습니다. 기존 단축키가 유지됩니다.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>키를 누르세요…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>기록</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>키보드 단축키</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>이렇게 열면 단축키를 다시 누르거나 Esc를 누르거나 다른 곳을 클릭할 때까지 카드가 열려 있습니다.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>노치 열기 및 닫기</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>모든 앱에서, 권한 없이.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>열린 노치에서</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@로 번호 표시, %@ … %@로 페이지 이동</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@을 누르고 있는 동안 앞에 있는 앱을 밀어내지 않고 노치가 키보드 입력을 받습니다. 접근성 버스가 필요합니다.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>터치패드 및 마우스</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>옆으로 스와이프하여 페이지 넘기기</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>열린 카드 위에서 두 손가락으로 왼쪽 또는 오른쪽.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>감도</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>다음 페이지를 얼마나 끌어와야 하는지: 낮음은 3분의 1, 보통은 4분의 1, 높음은 7분의 1. 세게 튕기면 항상 넘어갑니다.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>위아래로 5시간과 주간 전환</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>에이전트 위젯이 있는 페이지에서, 모든 에이전트에 공통.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>아직 요청 안 함</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>알림 서비스에 연결할 수 없음</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>세션 버스가 kelto의 수신을 허용하지 않습니다</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>수신할 세션 버스가 없습니다</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>알림을 관찰할 수 없습니다</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>새 배너 수신 중</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>말풍선</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>크기</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>크게는 보통의 1.5배, 작게는 3분의 1 더 작습니다. 글자와 아이콘도 함께 커집니다.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>작업</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code 및 Codex: 완료, 오류, 취소를 데스크톱 알림으로, 각각 한 번만.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>데스크톱 알림</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>허용…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>다른 앱</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>이를 위해 kelto는 프로그램이 알림 서비스로 보내는 알림을 세션 버스에서 수신합니다. 데스크톱 배너는 평소처럼 계속 표시됩니다. 아무것도 저장하거나 기록하지 않으며, 목록은 메모리에만 있습니다.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>다른 앱의 알림 표시</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>메시지, 메일, 캘린더 등의 배너가 오른쪽 위 대신 노치 아래에 말풍선으로 나타납니다. 클릭하면 알림을 해당 앱에서 열고, 스택 아이콘은 최근 알림을 보여 줍니다.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>상태</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>미리 보기 텍스트 숨기기</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto는 알림이 어느 앱에서 왔는지만 표시합니다.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>지우기</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>확인함</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>이 세션에서 %lld개</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>비어 있음</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld페이지를 왼쪽으로 이동</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld페이지를 오른쪽으로 이동</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld페이지 제거</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>페이지</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>여기서 위에서 아래 순서가 노치에서는 왼쪽에서 오른쪽입니다. 번호는 %@+숫자에 해당합니다. 페이지에 놓을 위젯은 노치에서 직접 변경합니다. 페이지의 컨텍스트 메뉴에서 ‘위젯 편집…’, 빈 페이지에서 ‘위젯 선택’, 또는 화면 낭독기용 탭 동작 ‘페이지 편집’을 사용하세요. 페이지는 항상 하나 이상 남습니다.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>열 때</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>카드를 열면 표시할 페이지</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>보관함에 파일이 있으면 보관함으로</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>초기화</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>페이지를 기본값으로</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>타이머와 음악이 있는 페이지 하나. 보관함, 클립보드, 채팅의 내용은 유지됩니다.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>그 밖의 경우에는 위의 선택이 적용됩니다.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>이 기능을 쓰려면 보관함이 위젯으로 페이지에 있어야 합니다.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>위젯용 정보</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>페이지와 노치 옆에 적용됩니다. 날씨와 일출·일몰 정보는 Open-Meteo(계정 불필요)에서 30분마다 새로 받습니다. 일정과 미리 알림은 처음 표시할 때 한 번 접근 권한을 요청합니다.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>예: 빈</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>날씨와 일출·일몰 기준 장소</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>예: %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>예: 휴가</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>카운트다운 날짜</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>예: 🚀 또는 집중</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>권한</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>Linux 데스크톱에는 다른 시스템과 같은 방식의 권한이 없습니다. 서비스가 실행 중이고 켜져 있거나, 그렇지 않을 뿐입니다. kelto는 기능에 필요할 때만 묻습니다.</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>켜기</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>데스크톱의 접근성 버스(AT-SPI): %@+숫자, 시스템 제어, 다른 창 읽기에 사용합니다.</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>캘린더 및 미리 알림</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: 위젯용 일정과 작업.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>키링</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>데스크톱의 Secret Service: 사용자 제공자의 API 키.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>프로그램이 보내는 알림을 세션 버스에서 수신합니다.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>데스크톱의 플레이어 인터페이스(MPRIS)로 곡 정보를 읽고 재생을 제어합니다. 권한은 필요 없고 Spotify만 실행 중이면 됩니다.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>모든 권한에 대한 안내 열기…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>사용할 수 없음</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>켜짐</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>연결 가능</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>응답 없음</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>수신 중</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>폴더</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>진단 로그</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt 및 grok-usage.txt, 각각 마지막 20줄.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>사용자 제공자</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>제공자마다 JSON 파일 하나.</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>처음 상태로</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>초기화…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>모든 설정을 초기화할까요?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>모든 설정</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>배치, 페이지, 모양, 제스처, 단축키. 보관함, 클립보드, 채팅, 로그인은 유지됩니다.</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>포인터</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>옆에서 들어오면 바로 열기</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>포인터가 가장자리를 따라 상단 막대를 지나오면 노치가 기다리지 않습니다.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>포인터가 노치를 통과</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>원래 포인터는 노치를 건너뜁니다. kelto가 보이지 않게 통과시켜 화면이 끊김 없이 이어진 것처럼 느껴집니다.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>햅틱 피드백</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>열 때, 페이지를 넘길 때, 맞춰질 때 지원되는 트랙패드에서 가벼운 클릭감을 줍니다.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>열기 지연 시간</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>짧을수록 빠르게 느껴지지만 지나가다가도 열리기 쉽습니다. 기본값 0.12초.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation>초</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>노치에 표시</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>kelto가 음량이나 밝기를 설정할 수 없는 화면은 데스크톱 자체 표시를 사용합니다. 음량 클릭음은 나지 않습니다.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>노치에 음량 및 밝기 표시</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>사용할 수 없음</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>새 소리 출력 표시</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>헤드폰 연결, 스피커 선택: 노치에 새 기기 이름이 잠시 표시됩니다.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>전원 어댑터 연결 표시</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Caps Lock 전환 표시</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>키의 단계를 같은 16단계의 막대로 노치에 표시합니다(%@와 함께 누르면 더 세밀하게).</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>다른 프로그램이 이 키를 사용 중입니다 — 해당 프로그램의 표시가 유지됩니다.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>이 세션에서는 프로그램이 키를 가져올 수 없습니다 — 시스템 표시가 유지됩니다.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>일부 키를 다른 프로그램이 사용 중입니다 — 해당 키에는 그 프로그램의 표시가 유지됩니다.</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>개인 정보 보호</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>화면 공유 시 숨기기</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>화상 통화, 화면 공유, 녹화 시 다른 사람에게 노치가 보이지 않습니다.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>배치</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>표시 방식</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>‘자동’은 카메라 노치가 없는 디스플레이에서 독립형 아일랜드를 사용합니다. 페이지, 보관함, 조작은 그대로입니다.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>위치</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>‘위 가운데’는 실제 카메라 노치에 맞춰 붙습니다. 다른 위치에서는 같은 카드가 열리는 탭이 됩니다.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>주 디스플레이</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>디스플레이</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>포인터로 여는 위치</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>너비</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>깊이</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>깊이는 화면 가장자리부터 셉니다. 작을수록 포인터가 가장자리까지 닿아야 하므로 지나가다가 열리지 않습니다.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>그려진 노치 전체 — 카메라 노치와 양옆의 측면. 열려 있는 동안에는 카드 전체가 반응 영역이 되어 읽는 중에 닫히지 않습니다.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>반응 영역</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld(전체 %lld × %lld포인트)</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (축소하여 그림)</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>사용자 제공자…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>다른 계정으로 로그인</translation>
    </message>
    <message id="%@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@…</numerusform>
        </translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation>추가</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>제공자 또는 계정 추가</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>아직 정의된 것 없음</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>가능: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>제공자 카탈로그</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>알려진 AI 제공자 %lld개와 각각에서 kelto가 할 수 있는 일.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>‘브라우저 전용’은 제공자 페이지를 엽니다 — 해당 제공자의 채팅과 작업은 kelto에서 사용할 수 없습니다. 명령줄이나 HTTP 인터페이스가 있으면 사용자 제공자로 추가할 수 있습니다. API 키는 보통 구독과 별도로 요금이 청구됩니다.</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>고급</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — %lld번째 줄</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>제공자를 불러왔지만 이 부분은 적용되지 않습니다.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>파일을 불러오지 못했습니다. 괄호와 따옴표를 확인하세요. 필수 항목은 “id”와 “name”뿐입니다.</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>제공자 파일</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>제공자마다 JSON 파일 하나 — ‘제공자 추가’가 파일을 만들어 줍니다.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>폴더 열기</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>다시 불러오기</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>파일 형식</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>사용량은 파일이나 명령 출력에서 가져옵니다: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. 채팅은 명령({message}와 {session}이 채워짐)이나 HTTP로 합니다. 키는 파일이 아니라 키링에 보관하세요.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>폴더에 예제 만들기</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 자세히</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>키가 파일에 평문으로 저장되어 있습니다.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>키링으로 이동</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>kelto에 더 이상 표시 안 함</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>파일 관리자에서 파일 보기</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>제거…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>터미널에서</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>페이지 열기</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>취소</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>다시 로그인</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”을(를) 제거할까요?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>파일은 휴지통으로 이동하고, 저장된 키는 키링에서 제거됩니다.</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto는 AI 제공자와 함께 작동합니다</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>한도가 얼마나 남았는지 — 노치에서 한눈에</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>앱을 전환하지 않고 빠르게 질문</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Claude Code와 Codex의 실행 중인 세션</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>아래에서 사용하는 제공자를 선택하거나 직접 추가하세요. 타이머, 음악, 보관함, 클립보드는 제공자 없이도 작동합니다.</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>kelto에서</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>‘설정됨’은 kelto가 방금 로그인을 확인했다는 뜻입니다. Claude Code와 Codex 명령줄은 각각 하나의 계정으로 로그인합니다. 다른 계정으로 로그인하면 그 계정만의 채팅과 수치가 표시되고, 다시 전환하면 첫 계정의 것이 돌아옵니다.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>기타 제공자</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>사용자 제공자</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>명령줄이나 HTTP 인터페이스가 있는 서비스용: 사용량, 채팅 또는 둘 다.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>제공자 추가…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>초기 설정</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>처음 실행할 때의 단계: 제공자 선택, 로그인, 확인, 알림.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>설정 안내 보기</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>막대 색상</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message}는 메시지로, {session}은 명령이 반환한 세션으로 바뀝니다. kelto는 셸 없이 명령을 직접 실행합니다.</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>키는 파일이 아니라 Secret Service 키링에 저장됩니다. API 키는 보통 제공자가 구독과 별도로 요금을 청구합니다 — kelto는 그 비용을 표시하지 않습니다.</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>채팅이 없으면 제공자는 사용량만 표시됩니다.</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>제공자 추가</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>확인</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>명령줄이나 HTTP 인터페이스가 있는 서비스용. kelto는 저장하기 전에 입력 내용을 확인합니다.</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>이름</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>예: 내 에이전트</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>앱(응용 프로그램 ID, 선택 사항)</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>예: com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>앱이 아이콘을 제공하며, 노치에서 클릭하면 열립니다.</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>파일</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>선택…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>my-agent usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>예상 형식: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. 사용량이 없으면 노치에 이 제공자의 막대가 표시되지 않습니다.</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>my-agent ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>이어 하기(선택 사항)</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>my-agent ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>주소</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>API 키(선택 사항)</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>응답 필드</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>세션 필드(선택 사항)</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>확인</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>큰 위젯 3개 나란히.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>5개 나란히.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>파일을 노치로 끌어 오세요. 끄는 동안 노치가 커지며 보관함이 열립니다. 각 파일은 복사되어 들어가고 이름은 그대로 유지됩니다. 밖으로 끌어내면 어느 창에든 복사본으로 놓을 수 있으며, 그 후 다른 곳을 클릭할 때까지 카드가 열려 있습니다. 클릭으로 선택, %@과 %@로 여러 개 선택, 빈 곳을 끌면 올가미 선택, 두 번 클릭하면 열립니다.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>파일 없음</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>파일 %lld개</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>파일 %lld개</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>보관함에 있음</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>타일</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>복사한 이미지도 보관함에 넣기</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>이미지는 어차피 클립보드에 들어가지만, 이 옵션을 켜면 파일로도 여기에 보관됩니다.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>보관함을 비울까요?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>보관함의 파일은 휴지통으로 이동합니다. 원본은 원래 위치에 그대로 있습니다.</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 다시 허용</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 자동으로 표시 안 함</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>상태</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>닫혔을 때</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>열렸을 때</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>자리</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>바깥쪽</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>안쪽, 노치 옆</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>타이머, 작업 중인 에이전트, Spotify 등 지금 실행 중인 것을 표시합니다. 실행 중인 것이 없으면 아래 아이콘이 표시됩니다.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>자동으로 표시 안 함</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>크게 — 측면 전체</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>닫힌 노치의 모양</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>측면 너비</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>파일 놓기와 채팅 답장을 오른쪽에 표시</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>잠시 표시한 후 선택한 아이콘으로 돌아갑니다.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>설정할 측면을 클릭하세요. 노치에서도 할 수 있습니다: 길게 누른 다음 모서리로 크기를 바꾸고, ‘+’로 두 번째를 추가하고, ‘−’로 제거합니다.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>설정할 측면을 클릭하세요.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>왼쪽</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>오른쪽</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>닫힘</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>열림, 안쪽</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>열림</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ 측면, %2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>작은 것 2개 대신 큰 것 1개. 음악은 커버, 제목, 아티스트 표시.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>표시기 하나일 때만 가능: 안쪽 자리를 ‘없음’으로 설정하면 공간이 생깁니다.</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ 측면: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>표시</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>막대 색상: Claude는 빨간색, Codex는 파란색, Grok은 흰색, 사용자 제공자는 각자의 색.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>먼저 하나를 설정하면 여기서 선택할 수 있습니다.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>주 제공자</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>닫힌 노치의 막대에서 맨 앞에 표시됩니다.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>막대와 카드에 표시할 한도</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>기본값: 두 한도를 함께. 닫힌 노치는 더 빠듯한 한도를 표시합니다. Grok은 주간 한도만 표시합니다.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>새로 고침</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>Claude 사용량 조회는 너무 자주 요청하면 제한됩니다 — 30초 미만은 거의 효과가 없습니다.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>열려 있을 때 간격</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>닫혀 있을 때 간격</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>지금 새로 고침</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>지금 다시 읽기</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>간격은 다음에 열거나 닫을 때부터 적용됩니다.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>수치의 출처</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>숫자와 타임스탬프만 읽습니다. 로그의 대화 내용은 분석하지 않으며 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>로그인 없이 Claude 추정</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>5시간당 예산, 로컬 로그에서 집계합니다.</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>놓기</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>놓고 %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>이 파일에는 사용할 수 없음</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>변환</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld개 선택됨</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>공유</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>작업</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>추가 작업</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>보관함 비우기</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, 보관함에 넣는 중</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>미리 보기</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>파일 %lld개 복사</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>모두 선택</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>파일 %lld개 제거</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>여기로 파일을 끌어 오세요</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>원본은 원래 위치에 그대로 있습니다.</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>오늘의 배터리 기록</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>배터리 위젯이 배치되어 있고 kelto가 실행 중인 동안 로컬에 기록됩니다. 사용량은 퍼센트포인트 단위이며, 기록 공백과 충전 구간은 포함되지 않습니다.</translation>
    </message>
    <message id="%@ · %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %lld %</numerusform>
        </translation>
    </message>
    <message id="%lld Prozentpunkte verbraucht" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld퍼센트포인트 사용</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>기록을 저장할 수 없습니다</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>충전량 · 초록색 = 충전 중 · 기록된 시간만</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>오늘</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>오늘의 기록은 지금부터 시작됩니다.</translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld %</numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>충전 중</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>전원 어댑터 연결됨</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>배터리 잔량 읽는 중…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>배터리 잔량을 알 수 없음</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>배터리를 찾을 수 없음</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>기기 배터리 설정</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>캘린더 서비스(Evolution Data Server)가 응답하지 않음</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>일정을 보려면 접근 권한이 필요합니다</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>캘린더 접근 권한 없음</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>접근 허용</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto가 캘린더에 접근해야 합니다</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>설정 → 개인 정보 보호 → 캘린더</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>오늘과 내일 일정 없음</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>내일</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>참가</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>캘린더 열기</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>캘린더 접근 허용</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>오늘 일정 없음</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>오늘과 내일 일정 없음</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>캘린더 비어 있음</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>오늘과 내일</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>종일</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>내일</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>내일 · 종일</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>진행 중 · 종료 </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>내일 </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>오늘, %@, %lld주차</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>디스플레이</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>소리</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>소리 음소거 또는 음소거 해제</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>소리 설정에서 소리 출력 선택</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>소리 출력 열기</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>데스크톱의 소리 설정을 엽니다. 그곳에서 컴퓨터 전체의 출력을 선택하세요.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>표시 전용입니다. 켜고 끄기는 데스크톱 설정에서만 할 수 있습니다.</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>켬</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>허용</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>소리 설정을 열 수 없습니다</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>데스크톱의 소리 설정을 열어 스피커나 다른 기기를 선택하세요.</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>확인</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>켬</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>끄기</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>절전 방지 끄기</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>컴퓨터가 잠들지 않게 유지 — 오른쪽 클릭으로 시간 지정</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>메모가 가득 참 – 나머지는 들어가지 않습니다</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>메모… 삭제할 때까지 남아 있습니다</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>알림이 꺼져 있음</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>권한 없음</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>연결 없음</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>알림 표시</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>알림 %lld개 표시</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>kelto 목록만 비우기</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>새 배너가 여기에 나타납니다. 목록은 종료할 때까지만 유지됩니다.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>설정에서 알림을 켜세요.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>새 미리 알림…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>저장되지 않음</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>내년</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>작년</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld년 후</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld년 전</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>다음 달</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>지난달</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld개월 후</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld개월 전</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>다음 주</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>지난주</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld주 후</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld주 전</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>모레</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>그저께</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld일 후</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld시간 후</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld시간 전</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld분 후</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld분 전</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld초 후</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld초 전</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld개 남음 — 미리 알림 열기</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>할 일: %lld개 남음</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>미리 알림 접근 허용</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>남은 할 일 없음</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>남음</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>캘린더 서비스(Evolution Data Server)가 응답하지 않습니다.</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>미리 알림 접근 권한 없음</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto가 미리 알림에 접근해야 합니다</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 완료 처리</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>메모리</translation>
    </message>
    <message id="%@ %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %lld %</numerusform>
        </translation>
    </message>
    <message id="%@ %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %</numerusform>
        </translation>
    </message>
    <message id="%@ von %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ / %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 남음</numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>분</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>분 또는 H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>정확한 타이머 시간</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>남은 시간 다시 설정 · 예: 97 또는 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>분 또는 H:MM · 예: 97 또는 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>타이머 시간</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>1분에서 12시간 사이로 입력하세요.</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>시작</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>일시 정지됨</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 실행 중</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>시간 설정…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>정확한 시간 설정</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>타이머 시간 설정</translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>타이머, %@</numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@분</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>종료 시 소리: 켬</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>종료 시 소리: 끔</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>집중 ↔ 휴식</translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>최고: %lld°</numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>최저: %lld°</numerusform>
        </translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld~%lld도</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>설정에서 장소를 선택하세요</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>자동</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>액세서리 제거</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>휴대폰</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>잔량은 KDE Connect를 통해 로컬에서 암호화되어 전달됩니다. 오래된 값에는 시각이 표시됩니다. 연결이 끊기면 다시 페어링하세요.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>휴대폰에 KDE Connect를 설치하고 KDE Connect에서 이 컴퓨터와 페어링하세요. 두 기기 모두 확인을 요청합니다. 그러면 kelto가 휴대폰의 배터리 잔량을 읽습니다.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>연결</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>연결 해제</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>기기 지우기</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>페어링 중지</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>휴대폰 페어링</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Bluetooth 액세서리</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>무선 이어버드는 왼쪽·오른쪽 이어버드와 충전 케이스의 잔량을 공개 Bluetooth 배터리 서비스로 제공하지 않는 경우가 많습니다. 모델이 이 서비스를 제공할 때만 표시됩니다. 스피커, 위치 추적 태그 및 기타 액세서리의 값은 지어내지 않습니다.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>공개 Bluetooth 배터리 서비스를 제공하는 액세서리는 잔량을 kelto에 직접 알릴 수 있습니다.</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>연결</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>검색 중지</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>액세서리 검색</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>넓은 위젯의 일일 사용량은 이 컴퓨터 기준입니다.</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>위</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>아래</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>옆</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15초</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30초</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45초</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1분</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2분</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5분</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10분</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>추정 안 함</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>25만 토큰</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>50만 토큰</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>100만 토큰</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>200만 토큰</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>500만 토큰</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>Claude Code 로그인을 통한 Anthropic 자체 사용량 표시 — /usage와 같은 값입니다. 로그인이 만료되면 Claude Code가 직접 갱신합니다.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Codex CLI가 세션 로그에 기록하는 한도로, 5시간 및 주간 구간이 있습니다.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>Grok Bot 앱의 계정 메뉴에서 접근성 기능을 통해 읽은 주간 사용량입니다.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>접근을 허용했지만 Claude Code 로그인 정보가 없습니다. 키링 항목 ‘Claude Code-credentials’도, 파일 ~/.claude/.credentials.json도 없습니다. 이 정보가 없으면 Claude의 정확한 한도를 확인할 수 없습니다.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>페이지 편집</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>이 데스크톱에는 아이콘을 표시할 시스템 트레이가 없습니다. 톱니바퀴도 꺼져 있으면 kelto를 다시 실행해 이 창을 열 수 있습니다.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>이 채팅이 너무 커지지 않도록 이전 줄은 보관하지 않았습니다.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>노치 열기</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>타이머 시작</translation>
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
        <translation>이 컴퓨터</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>응용 프로그램 ID</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>사용할 수 없음: 이 데스크톱은 프로그램에 햅틱 피드백을 제공하지 않습니다.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>사용할 수 없음: 카메라 노치가 있는 디스플레이가 없습니다.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>사용할 수 없음: X11에서는 어떤 창도 화면 공유와 녹화에서 제외될 수 없습니다.</translation>
    </message>
</context>
</TS>
