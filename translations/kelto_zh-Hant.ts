<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 小時 + 每週（連動）</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>始終 5 小時</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>始終每週</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>空格鍵</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>跟隨系統</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>始終減弱</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>白色</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>黑色</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>粉紅色</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>紅色</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>無</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>紫色</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>綠色</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>橙色</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>藍色</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>黃色</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>第一頁</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>上次開啟的頁面</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>低</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>中</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>高</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>立即檢查…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>更新</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>設定…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>開啟供應商資料夾</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>結束 kelto</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>更新將從正式發布版起提供。此本機預覽版會直接在您的電腦上更新。</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>自動檢查更新</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>每天一次。經您同意後才會安裝。</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>上次檢查：%@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>供應商</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>通用</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>語言</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>外觀</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>行為</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>瀏海旁</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>頁面與小工具</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>通知</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>鍵盤與觸控板</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>用量顯示</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>聊天</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>檔案架</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>剪貼簿</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>裝置電池</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>權限</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>關於 kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>設定 kelto</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>稍後設定</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>前往瀏海</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – 設定</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>計時結束</translation>
    </message>
    <message id="%lld min · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分鐘 · %@</numerusform>
        </translation>
    </message>
    <message id="Fokus">
        <source></source>
        <translation>專注</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>暫停</translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation>液態玻璃</translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation>液態玻璃漸層</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>煙色玻璃</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>透明煙色玻璃</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>純黑，如同硬體瀏海</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>透明玻璃，背後的色彩柔和淡化</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>頂部黑色，向下漸層為液態玻璃</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>頂部黑色，向下漸層為著色玻璃</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>頂部黑色，向下漸層為透明玻璃</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>左側</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>右側</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>左外側</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>右外側</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>左內側</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>右內側</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>窄</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>寬</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>很寬</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>左上</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>頂部置中（瀏海）</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>右上</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>左下</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>底部置中</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>右下</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>左邊緣</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>右邊緣</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>計時器</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>音樂</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>代理</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>已複製</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>行事曆</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>天氣</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>保持喚醒</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>聊天與工作階段</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>工作階段</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>便條</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>待辦</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>系統</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>控制</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>電池</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>番茄鐘：專注與休息</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Spotify 正在播放的內容</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>各代理的剩餘用量</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>放到檔案架上的檔案</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>最近複製的內容</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>今天和明天的行程</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>氣溫與天氣狀況</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>讓電腦保持喚醒</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>最近的聊天與專案，可直接在 Claude Code 或 Codex 中繼續</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>正在執行的 Claude 和 Codex 工作階段</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>一直保留的便條</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>勾選未完成的提醒事項</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>處理器、記憶體、磁碟</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>控制：亮度、聲音、Wi-Fi、藍牙、深色模式</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>電量與今日電池紀錄</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>其他應用程式最近的通知橫幅</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>圖示</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>小（半高）</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>小（半寬）</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>小</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>大</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>大（中等寬度）</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>大（全寬）</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>瀏海已開啟</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>檔案架未能接收這些檔案</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>您沒有檔案架</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>請在某個頁面上新增檔案架小工具。</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>完成 — 可以關閉此視窗了。kelto 稍後會重新檢查登入狀態。</translation>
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
            <numerusform>缺少「%@」</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」的類型錯誤</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>不在這台電腦上</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>僅聊天</translation>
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
            <numerusform>%@：不是有效的 JSON（%@）</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>不是普通檔案</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：檔案過大</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>不是 JSON 物件</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：「%@」是內建的</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：「%@」不能用作識別碼</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：「%@」已存在</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」不是普通檔案。</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>檔案「%@」已存在。</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」不能用作識別碼</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>無法建立資料夾「%@」。</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>無法寫入檔案：%@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>供應商需要一個名稱。</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>鑰匙圈未接受該金鑰。</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>已滿</translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld%%</numerusform>
        </translation>
    </message>
    <message id="Limit">
        <source></source>
        <translation>限額</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>每週</translation>
    </message>
    <message id="%lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分鐘</numerusform>
        </translation>
    </message>
    <message id="%lld h" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小時</numerusform>
        </translation>
    </message>
    <message id="%lld Tage" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 天</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分鐘</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小時</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>透過 Codex：OpenAI 的 Codex 命令列，使用您的 ChatGPT 帳號登入。kelto 不讀取 ChatGPT 應用程式本身中的聊天。</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>透過 Claude Code，使用您的 Claude 帳號登入。kelto 不讀取 %@ 和 Cowork 上的聊天。</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Gemini 有官方命令列，使用 Google 登入；kelto 尚未支援。</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>僅每週用量，透過無障礙功能從 Grok Bot 應用程式讀取。無聊天。</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q 有官方命令列；kelto 尚未支援。</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>未安裝工具</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>需要登入</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>需要「無障礙功能」權限</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>正在登入…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>從檔案讀取用量</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>從指令取得用量</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>透過 HTTP 聊天</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>透過指令聊天</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>無用量和聊天</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>kelto 內建</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>由您新增</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>僅限瀏覽器</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>登入</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>用量</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto 檢查該工具是否已登入、使用哪個帳號，並為其登入。</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>瀏海顯示限額已用去多少。</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>在瀏海中與此供應商對話。</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>這台電腦上正在執行的工作階段會顯示在瀏海中。</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>已連線</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>未檢查狀態</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>可用 — 尚未設定</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>即將推出</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>已設定</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>正在檢查…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>請在瀏覽器中完成登入…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>已新增 · 無法檢查連線</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>尚未設定</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>透過 Claude Code（命令列），使用您的 Claude 帳號</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>透過 OpenAI 的 Codex 命令列，使用您的 ChatGPT 帳號登入</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>從 Grok Bot 應用程式讀取每週用量；需要無障礙功能權限</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code 登入檔案可被其他使用者存取（chmod 600 ~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code 登入檔案不是您自己的普通檔案（~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>無法讀取 Claude Code 登入檔案（~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code 未登入</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>請在「設定 → 權限」中允許存取 Claude 的登入資訊</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code 登入已於 %@ 過期</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>已允許存取。kelto 可以讀取 Claude 的限額。</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>已允許存取。您的 Claude Code 登入已過期；請在供應商處重新登入。</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>無法連線 Anthropic</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Claude 登入已過期</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic 傳回 %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已達限額 · %@ 起恢復</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>5 小時內共 %@</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>5 小時內無用量</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>5 小時內 · 未設定限額</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>未登入</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>恢復於 </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>截至 </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>未連線</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>無用量資料</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>無時段限額</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 起恢復</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>登入</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>允許</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>可用</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 重設</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>截至 %@</numerusform>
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
            <numerusform>%@已重設</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>尚未讀取用量</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto 缺少無障礙功能權限</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>未報告用量</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>已達限額 · 未報告恢復時間</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>已到恢復時間 · 正在更新用量資料</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 起可再次使用</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>排隊中</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>執行中</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>等待您處理</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>已完成</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>出錯</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>已取消</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：出錯</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：已取消</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 已完成</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>工具</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>無標題</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>新通知</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>就緒</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 正在輸入</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>聲音輸出</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>電源轉接器已連線</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>電源轉接器已斷開</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>大寫鎖定</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>開</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>關</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>無</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>代理長條圖</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>代理圓環</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>主代理 %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>主代理圓環</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>下次重設</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>聊天狀態</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>時間</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>日期</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>週數</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>第二時區</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>倒數計時</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>今日進度</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>全年進度</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>日出/日落</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>月相</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>下一個行程</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>提醒事項</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>書籤</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>自訂文字</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>電池</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>記憶體</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>可用磁碟空間</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>網速</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>音量</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>執行時間</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>鍵盤語言</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>攝影機與麥克風</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>保持喚醒</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>無專案</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>剛剛</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %@ 的影像</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>卡片大小</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>小卡片</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>大卡片</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>剛剛</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分鐘前</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小時前</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>昨天</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 天前</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>所有通知</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>百分之 %lld</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>在對應應用程式中開啟此通知</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>關閉（Esc）</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>關閉清單</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>全部清除</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>其他應用程式的通知</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>再顯示 %lld 條</numerusform>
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
        <translation>無通知</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>在 %@ 中開啟</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>從 kelto 的清單中移除 — 通知本身會保留</translation>
    </message>
    <message id="%@: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：%@</numerusform>
        </translation>
    </message>
    <message id="Mitteilung">
        <source></source>
        <translation>通知</translation>
    </message>
    <message id="+%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>+%lld</numerusform>
        </translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>首頁</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>第 %lld 頁</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>新增頁面</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>設定</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>移除</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto：保持喚醒</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>不限時</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15 分鐘</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30 分鐘</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1 小時</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 小時</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 小時</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ %@ 重設</numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小時 %lld 分鐘</numerusform>
        </translation>
    </message>
    <message id="Neumond">
        <source></source>
        <translation>新月</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>半月</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>滿月</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>漸盈</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>漸虧</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>關</translation>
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
            <numerusform>第 %lld 週</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>文字</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>請在「設定 → 頁面與小工具」中填寫地點</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>日出</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>日落</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>晴</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>晴朗</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>大致晴</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>大致晴朗</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>局部多雲</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>霧</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>毛毛雨</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>凍毛毛雨</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>小雨</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>雨</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>大雨</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>凍雨</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>雪</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>米雪</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>陣雨</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>陣雪</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>雷雨</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>雷雨伴冰雹</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>多雲</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>未設定地點</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>正在載入…</translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation>舊金山</translation>
    </message>
    <message id="New York">
        <source></source>
        <translation>紐約</translation>
    </message>
    <message id="São Paulo">
        <source></source>
        <translation>聖保羅</translation>
    </message>
    <message id="London">
        <source></source>
        <translation>倫敦</translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation>柏林</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>伊斯坦堡</translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation>杜拜</translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation>印度</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>新加坡</translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation>上海</translation>
    </message>
    <message id="Tokio">
        <source></source>
        <translation>東京</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>雪梨</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>開啟書籤 %@</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>請在「設定 → 頁面與小工具」中填寫網址</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>現在</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 已完成，正在等您</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld/%lld 個工作階段正在工作</numerusform>
        </translation>
    </message>
    <message id="%@: %lld °C" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：%lld °C</numerusform>
        </translation>
    </message>
    <message id="Ort unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>請在「設定 → 頁面與小工具」中填寫地點</translation>
    </message>
    <message id="%lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld°</numerusform>
        </translation>
    </message>
    <message id="heute">
        <source></source>
        <translation>今天</translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 天</numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>移除 %@</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 左移</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 右移</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>大小：%@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>移到第 %lld 頁</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>拖曳以調整大小</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>調整 %@ 的大小</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>在此放置小工具（%@）</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>空位，第 %lld 欄，第 %lld 列</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>選擇小工具</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>此頁面為空</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>完成</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>編輯小工具…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>拖曳以在 %@ 和 %@ 之間分配寬度</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 與 %@ 之間的分界</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>選擇大小</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>僅此大小</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>大小 %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — 目前狀態</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ 作為 %2$@</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：此列沒有空間</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>顯示正在進行的內容 — 計時器、工作中的代理、音樂。若無內容，則顯示此處所選項。</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>自動</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>新增到頁面</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：沒有空間 — 請先移除或縮小一個小工具</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>此頁面沒有空間</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>所有小工具均已放置</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>放棄</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>套用</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>保留頁面</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>移除頁面</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>新頁面</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>沒有可用的頁面了</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>已單獨成頁</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>鬆開即可用此小工具建立頁面</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>此處無法建立頁面</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ 預設</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>編輯</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>移除附加項 %@</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>拖曳或點選：小</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>拖曳或點選：大，佔滿整側</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>縮小 %@</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>放大 %@</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>仍保留頁面</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>刪除頁面 — 點選 ✓ 確認</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>保留第 %lld 頁</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>刪除第 %lld 頁</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code 未登入 — 請在「代理」分頁中點選「登入」。</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>10 分鐘後仍無回覆</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code 已結束（%d）</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex 未登入 — 請在「代理」分頁中點選「登入」。</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>程式碼</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>請先為程式碼模式選擇一個現有的專案資料夾。</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>無回覆</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>未找到 Codex CLI</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>未找到 Claude Code</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>無法繼續此工作階段 ID。</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>原專案資料夾已不可用。</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>請安裝 %@ 命令列以在此回覆。</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>此專案中已有一個回覆正在 kelto 中進行。</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>此工作階段剛在別處被寫入。稍等片刻後即可再次回覆。</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>登入已更改或尚未就緒 — 請檢查供應商。</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>此聊天已在別處被更改。請重新開啟。</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>15 分鐘後仍無回覆</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>工作階段或專案資料夾無效</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>工作階段回覆無效</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex 已結束（%d）</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>預設</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>很高</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>最高</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>極高</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>最低</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 的工作資料夾</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>選擇</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>未描述 %@ 的聊天方式</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>無法建立 Codex 的回覆檔案。</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>回應 %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>無法連線：%@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>回應過大。</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>逾時</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>無效網址：%@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>權杖只透過 https 或傳送到本機：%@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>無回覆（%d）</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>未描述指令</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>未找到 %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>設定供應商</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>尚未連線代理</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>連線您的 Claude 或 Codex 帳號</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · 捲動可在 5 小時和每週兩個限額間切換</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · 點選</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · 最近讀數</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>複製</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>複製程式碼</translation>
    </message>
    <message id="%@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@</numerusform>
        </translation>
    </message>
    <message id="Spotify antwortet nicht">
        <source></source>
        <translation>Spotify 無回應</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>請先開啟 Spotify，然後重試。</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>已允許控制 Spotify。</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>上一首</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>下一首</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>隨機播放：開</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>隨機播放：關</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>播放</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>開啟 Spotify</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify 未執行</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify 目前未在播放</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>無權限</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>未在播放</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>開始新聊天</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>新聊天</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>預設 · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>推理強度</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>其他資料夾…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>聊天 — 僅對話，不使用工具</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>程式碼 — 在專案資料夾中工作，可修改檔案</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>工具：%@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>在專案中繼續…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>傳送回覆</translation>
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
            <numerusform>%@，%@%@</numerusform>
        </translation>
    </message>
    <message id=", läuft gerade">
        <source></source>
        <translation>，正在執行</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>所有工作階段</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · 來自終端機</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · 來自 %@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>Codex 應用程式</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>Claude 應用程式</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 正在工作…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>切換到此工作階段</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@，%@ 位於 %@，</numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation>工作中</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>等待中</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>無工作階段</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個工作中</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>全部在等待</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>工作階段：%lld，</numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>工作階段</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 位於 %@ · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>在聊天中開啟</translation>
    </message>
    <message id="%@, %@, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@，%@，%@</numerusform>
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
        <translation>請在終端機中啟動 Claude Code 或 Codex</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>目前聊天</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>全部</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>所有專案</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>重新整理聊天</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>專案資料夾不存在，或聊天仍在進行。請先檢查。</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>正在讀取聊天…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>無本機聊天</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code 和 Codex · 可以直接在這裡開始新聊天。</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>所有聊天</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>在專案中工作</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>程式碼模式可以修改所選專案中的檔案。</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>無專案 · 僅對話</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>其他專案資料夾…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>專案資料夾</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>即時 · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>顯示最近的聊天</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>顯示活動工作階段</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>此聊天使用您的帳號</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 正在輸入…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>傳送給 %@ 的訊息…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>與 %@ 的新聊天</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>在上方設定模型、推理強度和模式。</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>在下方開始輸入 — 按 Enter 傳送。</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>傳送訊息</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>未連線</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>未找到帶公開電池服務的配件</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>正在搜尋帶電池服務的配件…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>正在連線配件…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>藍牙不可用</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>配件已斷開。最後的電量及其時間會繼續顯示。</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>已收到電池電量</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>無法連線手機連線服務</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>已斷開連線。重新配對以更新。</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已連線到 %@</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… 已截斷：訊息過長，無法完整保留。</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>兩個大的並排</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>三個並排，兩列</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 個字元</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 行</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>來自 %@</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>已固定</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>連結</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>顏色</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>影像</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>靜音</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>亮度</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>淺色</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>深色</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>留空</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>每個代理顯示為其顏色的長條</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>每個代理顯示為圓環</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>主代理的限額</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>主代理顯示為圓環</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>最緊的限額何時重設</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>工作中的工作階段，完成時變綠</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>對話進行時顯示圓點</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>小時和分鐘</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>星期和日期</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>ISO 週數</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>其他地方的時間</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>距某日期的天數</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>專注計時器執行時顯示</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>今天已過去多少</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>今年已過去多少</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>下一次日出或日落</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>今日月相</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>距行程開始的分鐘數</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>未完成的提醒事項</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>一個網站，一鍵直達</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>播放音樂時顯示封面</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>一個詞，一個表情</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>電量，低於 20% 時變紅</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>處理器負載</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>已用記憶體</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>可用空間</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>每秒下載量</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>輸出音量</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>自上次重新啟動以來</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE、EN…</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>鎖定時亮起</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>使用時顯示綠色/橙色</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>檔案架上的檔案數</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>已複製項目數</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>電腦保持喚醒時，圓環中顯示一個杯子</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>時間</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>日期與世界</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>電腦</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：「%@」不是已知欄位</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：未找到指令「%@」</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>伺服器未以 HTTP 回應。</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>該網址重新導向到 %@ — 聊天不跟隨重新導向。</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>伺服器傳回（HTTP %lld）。</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>伺服器無回應 — %lld 秒後已中止。</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>伺服器回應大於 %lld KB — 已中止。</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>無法連線伺服器：%@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>缺少用量檔案。</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>用量檔案（尚）不存在 — 一旦出現，kelto 就會讀取。</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>用量指令</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>聊天指令</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>繼續指令</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>缺少名稱。</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>既無用量也無聊天 — 此供應商在 kelto 中無法發揮作用。</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>缺少 %@。</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 啟動 %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>「%@」不是這台電腦上的可執行程式。</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 需要 {message} 來放置您的訊息。</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>該網址不是有效的 URL。</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>僅限 https — 未加密的 (http) 只能發往本機。</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>聊天發往 %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>無法讀取用量（不是 JSON）。</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>用量中沒有「windows」 — 瀏海將不顯示長條。</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已讀取用量：%lld 個時段</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>從檔案</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>從指令</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>無</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>指令</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>無聊天</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>尚未設定供應商</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 還需要一些設定</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>kelto 所用的 AI 供應商 — 內建或由您新增，以及各自能做什麼。</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>kelto 如何啟動，以及在哪裡找到設定。</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>kelto 的介面語言。預設為英語。</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>開啟的瀏海是什麼樣子 — 黑色、液態玻璃或煙色玻璃。</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>瀏海的位置，以及它如何回應指標。</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>瀏海左右兩側顯示什麼，收起和展開時各不相同。</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>開啟的瀏海有哪些頁面，以及頁面上的小工具需要什麼。</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>收到通知時從瀏海中彈出的氣泡。</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>快速鍵、%@+數字鍵和滑動手勢。</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>瀏海顯示哪些限額、資料來源以及多久重新讀取一次。</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>瀏海中的聊天與哪個代理對話。</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>拖到瀏海上的檔案，留待以後使用。</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>您複製的內容在瀏海中以清單顯示 — 文字和影像。</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>手機和受支援配件的電池電量。</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>kelto 需要桌面提供什麼、記錄檔存放位置，以及重新開始。</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>版本和背景。</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>瀏海</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>內容</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>轉為 JPEG</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>轉為 PNG</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>轉為 HEIC</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>縮小</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>移除位置資訊</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>移除背景</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>識別文字</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>合併為一個 PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>壓縮</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>正在轉換…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>正在縮小…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>正在移除位置資訊…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>正在去背…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>正在識別文字…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>正在產生 PDF…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>正在壓縮…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>無法寫入 %@</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已小於 %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>不是圖片</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>未找到主體</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>未找到文字</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>無法讀取</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>既不是圖片也不是 PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>沒有可讀取的檔案</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>磁碟空間不足</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>已取消</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>文字已複製（%lld 行）</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 個新檔案</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個新檔案</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已跳過 %lld 個%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>無需處理</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>無位置資訊</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>格式</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>某個檔案已不可用，或 kelto 無權存取它。</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>並非所有檔案都能放到檔案架上。請檢查它們是否仍然可用，以及 kelto 是否有權存取。</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已放到檔案架 — 「%@」不會等待，已有操作正在進行</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 頁</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>檔案架（%lld 個檔案）</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>歡迎使用 kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>使用瀏海</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>您使用哪些供應商？</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>登入</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>安全地連線 Claude</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>檢查連線</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>您的小工具，您的權限</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>缺少影像工具</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>再次點選將刪除所有項目，包括已固定的</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>刪除所有項目</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>確定刪除所有項目</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>清空清單</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>確定嗎？</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>放大檢視</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>閱讀全文</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>取消固定</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>固定 — 保持在頂部，永不移除</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>從清單中移除</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>複製此項目</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>固定</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>開啟</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>影像過大</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>搜尋文字或應用程式</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>搜尋複製的內容</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>清除搜尋</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>未找到「%@」相關內容</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>剪貼簿歷史已關閉</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>尚未複製任何內容</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>設定 → 剪貼簿</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>使手勢能夠作用於開啟的瀏海。</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>無障礙功能</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto 使用桌面的無障礙功能匯流排（AT-SPI）來實現可靠的橫向滑動、部分快速鍵和系統控制。Grok 的用量和選用的通知小工具也需要它。</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>不開啟也可以繼續使用 kelto 並點選切換頁面。手勢和上述功能可能會受限。</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>僅在需要這些功能時開啟。之後可以在桌面設定中再次關閉。</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>此桌面未提供無障礙功能匯流排（AT-SPI）。</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>已允許</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>尚未允許</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>在系統設定中檢視…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>開啟無障礙功能設定…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>請在那裡開啟無障礙功能，然後回到此視窗。</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>開啟無障礙功能</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>為此工作階段開啟無障礙功能匯流排（AT-SPI）。</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>設定</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>無需檢查。</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>重新檢查</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>選擇您擁有的 — 不必全部連線，以後還可以新增更多。</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>更多供應商 — 即將推出或僅限瀏覽器</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>您未選擇 Claude。您所選的供應商不需要存取 Claude 的登入資訊。</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>本機聊天與專案</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>對於 Codex 和 Claude Code，kelto 會讀取這些工具的本機登入狀態、用量紀錄和工作階段。繼續聊天時，您的訊息會經由所選工具傳送給其供應商。</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto 只讀取您在其中開啟的專案的資料夾；無需設定對您檔案的全面存取權限。</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · 登入資訊</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>為取得 Claude 的 5 小時和每週限額，kelto 會讀取 Claude Code 的登入資訊：鑰匙圈（Secret Service）中的「Claude Code-credentials」項目，或 Claude Code 自己的憑證檔案。登入資訊用於向 Anthropic 發出請求；kelto 不儲存其副本。</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto 讀取登入資訊的方式與 Claude Code 本身相同。您只需在此同意一次，之後一直有效。否則將無法取得 Claude 的精確限額。</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>允許存取 Claude 的登入資訊</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>正在讀取登入資訊…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>將指標移到螢幕頂部的標籤上即可開啟 kelto。</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>隨時可以在「設定 → 供應商 → 顯示設定精靈」中再次找到此設定。</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>缺少的權限可以之後在「設定 → 權限」中授予。更新 kelto 時，您的選擇會保留。</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>沒有回應的行事曆服務（Evolution Data Server）。您仍然可以繼續。</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>當 Claude Code 或 Codex 任務完成、失敗或停止時，桌面可以通知您 — 即使瀏海處於關閉狀態。點選即可在瀏海中開啟。</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>任務完成時通知</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>允許通知…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>已允許桌面通知</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>沒有回應的通知服務（org.freedesktop.Notifications）。您仍然可以繼續。</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>第 %lld 步，共 %lld 步</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>跳過</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>安裝…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>允許…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>在終端機中登入…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>開啟登入頁面</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>正在等待終端機中的登入…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>未選擇供應商 — 您也可以照常使用 kelto，以後在「設定 → 供應商」中新增。</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>登入時會在終端機中執行該工具自己的登入程式，並在瀏覽器中開啟供應商的頁面。隨後 kelto 會讀取該工具所登入的帳號。</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto 在瀏海中顯示您的 AI 供應商。</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>限額還剩多少</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>聊天以及您的 Claude Code 和 Codex 工作階段 — 在供應商允許的情況下繼續</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>任務完成時發出通知</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>每項存取都由您決定</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>我們先說明用途。所有權限都由您自己在桌面中授予。每一步都可以跳過。</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>您的 AI 登入資訊保留在供應商處。對於 Claude，鑰匙圈可能會要求輸入其密碼；您只會在鑰匙圈自己的對話方塊中輸入。</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>不會從瀏覽器或網頁應用程式中讀取聊天。供應商未正式提供的功能，kelto 會顯示為「不可用」。</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>訂閱並不自動包含 API 使用。需要 API 金鑰時，kelto 會事先說明。</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>在此系統上不可用。</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>這些權限僅用於對應的小工具。現在不必設定。</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>顯示今天和明天的行程，從桌面的行事曆（Evolution Data Server）中讀取。行事曆小工具只讀取行程，不會建立。</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>請求行事曆存取權限…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>開啟行事曆設定…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>顯示未完成的任務，點選即可勾選完成，還可以建立任務。為此 kelto 需要讀寫您的任務清單。</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>請求任務清單存取權限…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>開啟任務清單設定…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · 控制</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>讀取正在播放的曲目並控制這台電腦上的播放。請先開啟 Spotify。連線時只會接入 Spotify 的媒體播放器介面，不會向其他應用程式開放任何權限。</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>連線 Spotify…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>剪貼簿與檔案架</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>只有在您開啟歷史紀錄後，剪貼簿才會記錄您複製的內容。項目保留在這台電腦上；可以在設定中排除某些應用程式。</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>開啟剪貼簿歷史</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>檔案架接收您拖入或選擇的檔案。</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>kelto 無需任何權限即可顯示這台電腦的電池。配件透過藍牙讀取；手機需要經過確認的配對（KDE Connect），僅靠近是不夠的。</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>只有在您設定裝置時才會使用藍牙和區域網路。並非所有配件都會報告電池電量。</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>此可選小工具顯示其他應用程式發出的通知。應用程式名稱和預覽僅在目前工作階段中保留在這台電腦上。之後可以在「設定 → 通知」中開啟；在那裡還可以隱藏預覽。</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>開啟的瀏海</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>玻璃樣式由 kelto 自行繪製；背後的顏色不會透出，玻璃只帶有所選顏色。收起時，瀏海在任何樣式下都是黑色。</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>玻璃顏色</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>背景顏色</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>此背景僅用於 Rezir 預覽。</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>卡片</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>「跟隨系統」遵循桌面的「減少動畫」設定。</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>卡片下方的陰影</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>使開啟的卡片與其後方的視窗區分開。</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>動畫</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>「始終減弱」會用短暫的淡入淡出代替彈簧動畫。</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>設定視窗外觀</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>「跟隨系統」遵循桌面的淺色或深色風格。</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>此視窗</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>瀏海始終以深色背景、淺色內容顯示。</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>「聊天與工作階段」顯示本機的 Claude Code 和 Codex 歷史紀錄。您可以直接繼續，或在專案中重新開始。程式碼模式可以修改專案檔案；其他權限仍由供應商檢查。瀏覽器中的聊天不屬於這些本機歷史紀錄。</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>供應商…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>尚無支援聊天的供應商</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>設定一個後，即可在瀏海中與它對話。</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>聊天對象</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>您自己支援聊天的供應商會自動顯示在這裡。</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>記住開啟的聊天</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>回來時仍開啟同一個聊天。否則會再次顯示最近的聊天和專案。草稿會保留。</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>。在瀏海中搜尋列旁也可切換。</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>預設關閉，直到您開啟。被密碼管理器標記為隱藏的內容永遠不會進入清單。您自己輸入並複製的密碼不帶此標記 — 因此此開關預設關閉。</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>記住複製的內容</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>各種文字 — 連結、片段、號碼 — 以及複製的影像，包括螢幕截圖。</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>存取複製的內容</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>開放 — 桌面不會為此請求權限</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>清空</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>已記住</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>清單</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>最新的在前，已固定的在最頂部 — 它們不計入上限，也永遠不會被自動移除。在瀏海中：輸入即可搜尋，↑ ↓ 選擇，⏎ 複製，空格鍵展開卡片。僅儲存在這台電腦上的「~/.local/share/kelto」中。</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個項目</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>最多</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>直到清單已滿</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 天</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 天</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 天</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>保留</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>卡片</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>從不記住來自以下應用程式的內容</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>在這些應用程式中複製的內容根本不會被讀取。密碼管理器預設已在此列出。</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto 透過作用中視窗的程序辨識應用程式。Wayland 應用程式的視窗和 Flatpak 應用程式無法以此方式辨識，因此這份清單擋不住在其中複製的內容。</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>新增應用程式…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>尚無內容</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>清空清單？</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>所有記住的項目和影像都將被刪除，包括已固定的。</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix，kelto 的形象角色</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>與 Rix 一起</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>版本 %@（%@）</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>瀏海成為您 AI 代理的顯示器 — Claude、Codex 和 Grok 還剩多少用量，另有檔案架、剪貼簿、Spotify 和聊天。</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>詳細資訊</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>版本</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>組建</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>登入時啟動</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto 沒有 Dock 圖示，也沒有視窗 — 瀏海就是應用程式本身。</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>無法建立自動啟動項目。</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>無法移除自動啟動項目。</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>開啟設定的方式</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>兩種方式中始終至少保留一種。再次開啟 kelto（從應用程式選單）也會叫出此視窗。</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>狀態區域中的圖示</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>點選即可開啟設定。</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>開啟的瀏海中的齒輪</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>位於卡片下方欄的最右側。</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>結束</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>瀏海會消失，直到 kelto 再次啟動。</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>此選擇僅對 kelto 生效。預設語言為英語。</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>應用程式語言</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>無法重新啟動 kelto。請結束應用程式後重新開啟。</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>重新啟動 kelto 以在所有位置使用所選語言。</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>重新啟動 kelto</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>移除快速鍵</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 已被其他程式佔用。將保留原快速鍵。</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>此鍵盤上沒有 %@。將保留原快速鍵。</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>此工作階段不分配系統級快速鍵。將保留原快速鍵。</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>請按下按鍵…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>錄製</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>快速鍵</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>以此方式開啟後，卡片會保持開啟，直到您再次按下快速鍵、按 Esc 或點選別處。</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>開啟和關閉瀏海</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>在任何應用程式中均可使用，無需權限。</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>在開啟的瀏海中</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>按住 %@ 顯示編號，%@ … %@ 切換到對應頁面</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>按住 %@ 時，瀏海接管鍵盤，而不會把前台應用程式擠到一邊。需要無障礙功能匯流排。</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>觸控板和滑鼠</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>橫向滑動以翻頁</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>在開啟的卡片上用兩根手指向左或向右滑動。</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>靈敏度</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>下一頁需要拉入多少：低為三分之一，中為四分之一，高為七分之一。用力快速滑動總是有效。</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>上下滑動切換 5 小時和每週</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>在帶有代理小工具的頁面上，對所有代理同時生效。</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>尚未詢問</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>無法連線通知服務</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>工作階段匯流排不允許 kelto 監聽</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>沒有可監聽的工作階段匯流排</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>無法監視通知</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>正在監聽新橫幅</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>氣泡</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>大小</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>大號是中號的一倍半，小號比中號小三分之一。文字和圖示隨之縮放。</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>任務</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code 和 Codex：完成、失敗或取消 — 作為桌面通知，每項只通知一次。</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>桌面通知</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>允許…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>其他應用程式</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>為此，kelto 會在工作階段匯流排上監聽各程式傳送給通知服務的通知。桌面的通知橫幅照常顯示。不會儲存或記錄任何內容；該清單僅存在於記憶體中。</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>顯示其他應用程式的通知</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>來自訊息、郵件、行事曆等的橫幅將以氣泡形式顯示在瀏海下方，而不是右上角。點選可在對應應用程式中開啟通知，堆疊圖示顯示最近的通知。</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>狀態</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>隱藏預覽文字</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto 將只顯示通知來自哪個應用程式。</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>清除</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>已看到</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>本次工作階段 %lld 條</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>空</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>將第 %lld 頁左移</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>左移</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>將第 %lld 頁右移</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>右移</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>移除第 %lld 頁</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>頁面</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>此處從上到下對應瀏海中從左到右；編號即 %@ 數字鍵。頁面上有哪些小工具，請直接在瀏海中修改：使用頁面右鍵選單中的「編輯小工具…」、空白頁面上的「選擇小工具」，或供螢幕閱讀器使用的分頁操作「編輯頁面」。始終至少保留一個頁面。</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>開啟時</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>卡片開啟時顯示</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>檔案架中有檔案時轉到檔案架</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>重設</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>將頁面重設為預設</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>一個包含計時器和音樂的頁面。檔案架、剪貼簿和聊天會保留其內容。</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>否則使用上方的選擇。</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>為此，檔案架需要作為小工具放在某個頁面上。</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>小工具所需資訊</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>適用於各頁面和瀏海旁。天氣和日出日落資料來自 Open-Meteo（無需帳號），每 30 分鐘更新一次。行程和提醒事項會在首次顯示時請求一次存取權限。</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>例如 台北</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>天氣和日出日落的地點</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>例如 %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>例如 假期</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>倒數計時至</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>例如 🚀 或 專注</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>權限</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>Linux 桌面不像其他系統那樣為這些功能設定權限：服務要麼正在執行並已開啟，要麼沒有。kelto 只在某項功能需要時才詢問。</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>開啟</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>桌面的無障礙功能匯流排（AT-SPI）：用於 %@ 數字鍵、系統控制和讀取其他視窗。</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>行事曆與提醒事項</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server：為小工具提供行程和任務。</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>鑰匙圈</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>桌面的 Secret Service：存放您自訂供應商的 API 金鑰。</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>在工作階段匯流排上監聽各程式傳送的通知。</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>透過桌面的播放器介面（MPRIS）讀取曲目並控制播放；無需權限，只需 Spotify 正在執行。</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>開啟所有權限的介紹…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>不可用</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>已開啟</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>可連線</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>無回應</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>正在監聽</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>資料夾</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>診斷記錄檔</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt 和 grok-usage.txt，各自的最後 20 行。</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>自訂供應商</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>每個供應商一個 JSON 檔案。</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>從頭開始</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>重設…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>要重設所有設定嗎？</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>此操作無法復原。</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>所有設定</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>位置、頁面、外觀、手勢、快速鍵。檔案架、剪貼簿、聊天和登入資訊將保留。</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>指標</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>從側邊移入時立即開啟</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>當指標沿邊緣經過頂欄移來時，瀏海不會等待。</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>指標穿過瀏海</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>指標原本會跳過瀏海。kelto 會讓它無形地穿過 — 螢幕感覺是連貫的。</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>觸覺回饋</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>在觸控板支援時，展開、翻頁和吸附時會有輕微的點選感。</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>開啟延遲</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>越短感覺越快，但路過時也會開啟。預設 0.12 秒。</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> 秒</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>在瀏海中顯示</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>kelto 無法設定其音量或亮度的螢幕將保留桌面自己的顯示。不播放音量點選聲。</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>在瀏海中顯示音量和亮度</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>不可用</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>顯示新的聲音輸出</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>插入耳機、選擇揚聲器：瀏海會短暫顯示新裝置的名稱。</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>顯示電源轉接器連線</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>顯示大寫鎖定變化</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>這些按鍵會在瀏海中以長條顯示其級別，同樣為 16 級（按住 %@ 可更精細）。</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>這些按鍵已被其他程式佔用 — 將保留其顯示。</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>此工作階段不允許任何程式接管這些按鍵 — 將保留系統的顯示。</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>部分按鍵已被其他程式佔用 — 這些按鍵將保留其顯示。</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>隱私</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>在螢幕分享中隱藏</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>在視訊通話、螢幕分享和螢幕錄影中，其他人看不到瀏海。</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>位置</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>呈現方式</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>「自動」會在沒有攝影機開孔的顯示器上使用獨立的浮島。頁面、檔案架和控制元件保持不變。</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>位置</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>「頂部置中」緊貼真實的攝影機開孔；在其他位置，它是一個可展開為同一張卡片的標籤。</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>主顯示器</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>顯示器</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>指標在何處開啟它</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>寬度</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>深度</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>深度從螢幕邊緣算起。越小表示指標必須到達邊緣，路過時不會發生。</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>整個繪製的瀏海 — 攝影機開孔及其兩側。開啟時，整張卡片都保持感應，以免閱讀時收起。</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>懸停區域</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld，共 %lld × %lld 點</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> （縮小繪製）</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>自訂供應商…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>登入其他帳號</translation>
    </message>
    <message id="%@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@…</numerusform>
        </translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation>新增</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>新增供應商或帳號</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>尚無描述</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>功能：%@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>供應商目錄</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個已知的 AI 供應商，以及 kelto 對每個能做什麼。</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>「僅限瀏覽器」會開啟供應商的頁面 — 在 kelto 中無法使用其聊天和任務。若有命令列或 HTTP 介面，可以將其新增為自訂供應商；API 金鑰通常與訂閱分開計費。</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>進階</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — 第 %lld 行</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>供應商已載入；此處不起作用。</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>檔案未載入。請檢查括號和引號；只有「id」和「name」是必填項。</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>供應商檔案</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>每個供應商一個 JSON 檔案 — 「新增供應商」會為您建立。</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>開啟資料夾</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>重新載入</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>檔案格式</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>用量來自檔案或指令的輸出：{&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}。聊天透過指令（會填入 {message} 和 {session}）或透過 HTTP 進行。金鑰應存放在鑰匙圈中，而不是檔案中。</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>在資料夾中建立範例</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>關於 %@ 的更多資訊</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>金鑰以明文儲存在檔案中。</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>移至鑰匙圈</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>不再在 kelto 中顯示</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>在檔案管理員中顯示檔案</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>移除…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>在終端機中</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>開啟頁面</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>取消</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>重新登入</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>要移除「%@」嗎？</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>檔案將移至資源回收筒，已儲存的金鑰將從鑰匙圈中移除。</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto 與您的 AI 供應商協同工作</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>限額還剩多少 — 在瀏海中一目瞭然</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>快速提問，無需切換應用程式</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Claude Code 和 Codex 正在執行的工作階段</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>請在下方選擇您使用的供應商，或新增自己的供應商。計時器、音樂、檔案架和剪貼簿在沒有任何供應商時也能使用。</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>在 kelto 中</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>「已設定」表示 kelto 剛剛檢查過登入。Claude Code 和 Codex 命令列各自保持一個帳號登入；如果登入另一個帳號，它會有自己的聊天和資料，切換回來時第一個帳號的資料也會恢復。</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>更多供應商</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>自訂供應商</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>適用於具有命令列或 HTTP 介面的服務：用量、聊天或兩者兼有。</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>新增供應商…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>首次設定</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>首次啟動時的步驟：選擇供應商、登入、檢查、通知。</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>顯示設定精靈</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>長條顏色</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} 會替換為您的訊息，{session} 會替換為指令傳回的工作階段。kelto 直接啟動該指令，不經過 shell。</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>金鑰存入 Secret Service 的鑰匙圈，絕不寫入檔案。API 金鑰通常由供應商與訂閱分開計費 — kelto 不顯示相關費用。</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>沒有聊天時，供應商僅顯示其用量。</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>新增供應商</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>檢查</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>適用於具有命令列或 HTTP 介面的服務。kelto 會在儲存前檢查這些資訊。</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>名稱</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>例如 我的代理</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>應用程式（應用程式 ID，選用）</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>例如 com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>該應用程式提供圖示，在瀏海中點選即可開啟它。</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>檔案</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>選擇…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>my-agent usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>預期格式為 {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}。若無用量，瀏海不會為此供應商顯示長條。</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>my-agent ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>繼續（選用）</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>my-agent ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>網址</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>API 金鑰（選用）</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>回覆欄位</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>工作階段欄位（選用）</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>檢查</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>三個大的並排。</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>五個並排。</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>將檔案拖到瀏海上：拖曳時它就會展開並開啟檔案架。每個檔案都會被複製進來並保留原名。將檔案拖出即可複製到任意視窗；之後卡片保持開啟，直到您點選別處。按一下選擇，按住 %@ 或 %@ 可多選，在空白處拖曳可框選，按兩下開啟。</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>無檔案</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個檔案</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個檔案</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>在檔案架上</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>平鋪</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>也將複製的影像放到檔案架上</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>它們本來就會進入剪貼簿；開啟後還會以檔案形式儲存在這裡。</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>清空檔案架？</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>檔案架中的檔案將移至資源回收筒。原檔案保留在原處。</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>再次允許 %@</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>從不自動顯示 %@</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>狀態</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>收起</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>展開</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>側邊位</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>外側</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>內側，瀏海旁</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>顯示正在進行的內容 — 計時器、工作中的代理、Spotify。若無內容，則顯示下方的圖示。</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>從不自動顯示</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>大 — 佔滿整側</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>收起時瀏海的形狀</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>兩側的寬度</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>在右側顯示檔案放入和聊天回覆</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>顯示片刻，隨後恢復所選圖示。</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>點選一側進行設定。在瀏海中也可以：長按後拖曳角落調整大小，「+」新增第二個，「−」移除。</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>點選一側進行設定。</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>左</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>右</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>收起</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>展開，內側</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>展開</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@側，%2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>一個大的代替兩個小的；音樂會顯示封面、標題和藝人。</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>僅在只有一個附加項時可用：將內側設為「無」，即可騰出空間。</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@側：%2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>顯示</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>長條顏色：Claude 紅色，Codex 藍色，Grok 白色，自訂供應商使用各自的顏色。</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>請先設定一個供應商，然後這裡才有可選項。</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>主要供應商</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>在收起的瀏海的長條中排在最前。</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>長條和卡片顯示</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>預設：兩個限額一起顯示。收起的瀏海顯示更緊張的限額。Grok 僅顯示每週限額。</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>重新整理</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>查詢過於頻繁時，Claude 的用量查詢會被限流 — 低於 30 秒通常得不償失。</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>開啟時，重新整理間隔</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>收起時，重新整理間隔</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>立即重新整理</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>立即重新讀取</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>間隔將從下次開啟或收起時生效。</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>資料來源</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>只讀取數字和時間戳記。記錄檔中的對話內容不會被分析，也絕不會離開這台電腦。</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>無需登入即可估算 Claude 用量</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>每 5 小時的預算，根據本機記錄檔統計。</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>放入</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>放入並%@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>不適用於這些檔案</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>轉換</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已選擇 %lld 個</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>分享</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>操作</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>更多操作</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>清空檔案架</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@，正在放入檔案架</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>預覽</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>複製 %lld 個檔案</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>全選</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>移除 %lld 個檔案</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>將檔案拖到這裡</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>原檔案保留在原處。</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>今日電池紀錄</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>在放置了電池小工具且 kelto 執行期間本機記錄。用量以百分點計；空缺和充電時段不計入。</translation>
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
            <numerusform>已用 %lld 個百分點</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>無法儲存紀錄</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>電量 · 綠色 = 充電中 · 僅顯示已記錄時段</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>今天</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>今日紀錄從現在開始。</translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld %</numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>正在充電</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>已接通電源</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>正在讀取電量…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>電量不可用</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>未找到電池</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>設定裝置電池</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>沒有回應的行事曆服務（Evolution Data Server）</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>行程需要存取權限</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>無權存取行事曆</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>允許存取</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto 需要存取您的行事曆</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>設定 → 隱私 → 行事曆</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>開啟系統設定</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>今明兩天無安排</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>明天</translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>加入</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>開啟行事曆</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>允許存取行事曆</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>今天沒有行程</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>今明兩天沒有行程</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>行事曆空閒</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>今天和明天</translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>全天</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>明天</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>明天 · 全天</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>進行中 · 至 </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>明天 </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>今天，%@，第 %lld 週</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>顯示器</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>聲音</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>靜音或取消靜音</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>在聲音設定中選擇聲音輸出</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>開啟聲音輸出</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>開啟桌面的聲音設定。請在那裡為整台電腦選擇輸出裝置。</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>僅顯示。只能在桌面設定中開啟或關閉。</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>開</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>允許</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>藍牙</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>無法開啟聲音設定</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>開啟桌面的聲音設定，以選擇揚聲器或其他裝置。</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>確定</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>開</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>關閉</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>停止保持喚醒</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>讓電腦保持喚醒 — 右鍵點選可選擇時長</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>便條已滿 – 其餘內容放不下</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>便條… 會一直保留，直到您刪除</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>通知已關閉</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>缺少權限</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>無連線</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>顯示通知</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>顯示 %lld 條通知</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>僅清空 kelto 的清單</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>新橫幅會顯示在這裡。清單只保留到結束程式為止。</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>請在設定中開啟通知。</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>新提醒事項…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>未儲存</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>明年</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>去年</translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 年後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 年前</numerusform>
        </translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>下個月</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>上個月</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個月後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 個月前</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>下週</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>上週</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 週後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 週前</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>後天</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>前天</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 天後</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小時後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小時前</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分鐘後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分鐘前</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 秒後</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 秒前</numerusform>
        </translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 項未完成 — 開啟提醒事項</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>待辦：%lld 項未完成</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>允許存取提醒事項</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>全部完成</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>未完成</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>行事曆服務（Evolution Data Server）無回應。</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>無權存取提醒事項</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto 需要存取您的提醒事項</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>完成 %@</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>處理器</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>記憶體</translation>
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
            <numerusform>可用 %@</numerusform>
        </translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>分鐘</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>分鐘或 H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>精確計時時長</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>重新設定剩餘時間 · 例如 97 或 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>分鐘或 H:MM · 例如 97 或 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>計時時長</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>請輸入 1 分鐘到 12 小時。</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>開始</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>已暫停</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 執行中</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>設定時長…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>設定精確時長</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>設定計時時長</translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>計時器，%@</numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 分鐘</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>結束提示音：開</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>結束提示音：關</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>專注 ↔ 休息</translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>高：%lld°</numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>低：%lld°</numerusform>
        </translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：%lld 到 %lld 度</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>請在設定中選擇地點</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>自動</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>移除配件</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>手機</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>電量透過 KDE Connect 在本機加密傳送。較舊的數值會標示時間。中斷連線後請重新配對。</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>請在手機上安裝 KDE Connect，並在 KDE Connect 中將手機與這台電腦配對；兩台裝置都會請您確認。之後 kelto 即可讀取手機的電量。</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>連線</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>中斷連線</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>忘記裝置</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>停止配對</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>配對手機</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>藍牙配件</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>無線耳機通常不會透過公開的藍牙電池服務提供左耳機、右耳機和充電盒的電量。僅在該型號提供此服務時才會顯示。對於喇叭、定位標籤及其他配件，不會捏造任何數值。</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>具備公開藍牙電池服務的配件可以直接向 kelto 回報電量。</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>連線</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>停止搜尋</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>搜尋配件</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>寬版小工具中的每日耗電量是指這台電腦。</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>頂部</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>底部</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>側邊</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15 秒</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30 秒</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45 秒</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1 分鐘</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2 分鐘</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5 分鐘</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10 分鐘</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>不估算</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>25 萬 token</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>50 萬 token</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>100 萬 token</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>200 萬 token</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>500 萬 token</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>Anthropic 自己的用量顯示，透過 Claude Code 的登入取得 — 與 /usage 相同的數值。登入過期時，Claude Code 會自行更新。</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Codex CLI 寫入其工作階段記錄檔的限額，含 5 小時和每週時段。</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>透過無障礙功能，從 Grok Bot 應用程式的帳號選單讀取的每週用量。</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>已允許存取，但缺少 Claude Code 的登入資訊：既沒有鑰匙圈項目「Claude Code-credentials」，也沒有檔案 ~/.claude/.credentials.json。沒有它，就無法取得 Claude 的確切限額。</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>編輯頁面</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>此桌面沒有可顯示圖示的系統匣。如果齒輪也已關閉，再次啟動 kelto 即可開啟此視窗。</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>為避免此聊天內容過大，較早的行未被保留。</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>開啟瀏海</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>開始計時</translation>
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
        <translation>這台電腦</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>應用程式 ID</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>不可用：此桌面不向程式提供觸覺回饋。</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>不可用：沒有顯示器帶有攝影機開孔。</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>不可用：在 X11 下，任何視窗都無法避開螢幕分享和錄製。</translation>
    </message>
</context>
</TS>
