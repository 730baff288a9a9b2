<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 小时 + 每周（联动）</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>始终 5 小时</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>始终每周</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>空格键</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>跟随系统</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>始终减弱</translation>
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
        <translation>粉色</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>红色</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>无</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>紫色</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>绿色</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>橙色</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>蓝色</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>黄色</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>第一页</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>上次打开的页面</translation>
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
        <translation>立即检查…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>更新</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>设置…</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>打开提供商文件夹</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>退出 kelto</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>更新将从正式发布版起提供。此本地预览版会直接在您的电脑上更新。</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>自动检查更新</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>每天一次。经您同意后才会安装。</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>上次检查：%@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>提供商</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>通用</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>语言</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>外观</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>行为</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>刘海旁</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>页面与小组件</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>通知</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>键盘与触控板</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>用量显示</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>聊天</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>文件架</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>剪贴板</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>设备电池</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>权限</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>关于 kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>配置 kelto</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>稍后配置</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>前往刘海</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – 设置</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>计时结束</translation>
    </message>
    <message id="%lld min · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分钟 · %@</numerusform>
        </translation>
    </message>
    <message id="Fokus">
        <source></source>
        <translation>专注</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>暂停</translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation>液态玻璃</translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation>液态玻璃渐变</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>烟色玻璃</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>透明烟色玻璃</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>纯黑，如同硬件刘海</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>透明玻璃，背后的色彩柔和淡化</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>顶部黑色，向下渐变为液态玻璃</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>顶部黑色，向下渐变为着色玻璃</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>顶部黑色，向下渐变为透明玻璃</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>左侧</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>右侧</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>左外侧</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>右外侧</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>左内侧</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>右内侧</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>窄</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>标准</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>宽</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>很宽</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>左上</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>顶部居中（刘海）</translation>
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
        <translation>底部居中</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>右下</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>左边缘</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>右边缘</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>计时器</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>音乐</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>智能体</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>已复制</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>日历</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>天气</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>保持唤醒</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>聊天与会话</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>会话</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>便笺</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>待办</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>系统</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>控制</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>电池</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>番茄钟：专注与休息</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Spotify 正在播放的内容</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>各智能体的剩余用量</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>放到文件架上的文件</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>最近复制的内容</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>今天和明天的日程</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>气温与天气状况</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>让电脑保持唤醒</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>最近的聊天与项目，可直接在 Claude Code 或 Codex 中继续</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>正在运行的 Claude 和 Codex 会话</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>一直保留的便笺</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>勾选未完成的提醒事项</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>处理器、内存、磁盘</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>控制：亮度、声音、Wi-Fi、蓝牙、深色模式</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>电量与今日电池记录</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>其他应用最近的通知横幅</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>图标</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>小（半高）</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>小（半宽）</translation>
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
        <translation>大（中等宽度）</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>大（全宽）</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>刘海已打开</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>文件架未能接收这些文件</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>您没有文件架</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>请在某个页面上添加文件架小组件。</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>完成 — 可以关闭此窗口了。kelto 稍后会重新检查登录状态。</translation>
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
            <numerusform>缺少“%@”</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”的类型错误</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>不在这台电脑上</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>仅聊天</translation>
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
        <translation>不是普通文件</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：文件过大</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>不是 JSON 对象</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：“%@”是内置的</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：“%@”不能用作标识符</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：“%@”已存在</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”不是普通文件。</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>文件“%@”已存在。</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”不能用作标识符</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>无法创建文件夹“%@”。</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>无法写入文件：%@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>提供商需要一个名称。</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>密钥环未接受该密钥。</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>已满</translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld%%</numerusform>
        </translation>
    </message>
    <message id="Limit">
        <source></source>
        <translation>限额</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>每周</translation>
    </message>
    <message id="%lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分钟</numerusform>
        </translation>
    </message>
    <message id="%lld h" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小时</numerusform>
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
            <numerusform>%lld 分钟</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小时</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>通过 Codex：OpenAI 的 Codex 命令行，使用您的 ChatGPT 账户登录。kelto 不读取 ChatGPT 应用本身中的聊天。</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>通过 Claude Code，使用您的 Claude 账户登录。kelto 不读取 %@ 和 Cowork 上的聊天。</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Gemini 有官方命令行，使用 Google 登录；kelto 暂未接入。</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>仅每周用量，通过辅助功能从 Grok Bot 应用读取。无聊天。</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q 有官方命令行；kelto 暂未接入。</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>未安装工具</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>需要登录</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>需要“辅助功能”权限</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>正在登录…</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>从文件读取用量</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>从命令获取用量</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>通过 HTTP 聊天</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>通过命令聊天</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>无用量和聊天</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>kelto 内置</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>由您添加</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>仅限浏览器</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>登录</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>用量</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto 检查该工具是否已登录、使用哪个账户，并为其登录。</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>刘海显示限额已用去多少。</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>在刘海中与此提供商对话。</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>这台电脑上正在运行的会话会显示在刘海中。</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>已连接</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>未检查状态</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>可用 — 尚未配置</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>即将推出</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>已配置</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>正在检查…</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>请在浏览器中完成登录…</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>已添加 · 无法检查连接</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>尚未配置</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>通过 Claude Code（命令行），使用您的 Claude 账户</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>通过 OpenAI 的 Codex 命令行，使用您的 ChatGPT 账户登录</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>从 Grok Bot 应用读取每周用量；需要辅助功能权限</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code 登录文件可被其他用户访问（chmod 600 ~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code 登录文件不是您自己的普通文件（~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>无法读取 Claude Code 登录文件（~/.claude/.credentials.json）</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code 未登录</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>请在“设置 → 权限”中允许访问 Claude 的登录信息</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code 登录已于 %@ 过期</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>已允许访问。kelto 可以读取 Claude 的限额。</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>已允许访问。您的 Claude Code 登录已过期；请在提供商处重新登录。</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>无法连接 Anthropic</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Claude 登录已过期</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic 返回 %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已达限额 · %@ 起恢复</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>5 小时内共 %@</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>5 小时内无用量</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>5 小时内 · 未设置限额</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>未登录</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>恢复于 </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>截至 </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>未连接</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>无用量数据</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>无时段限额</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 起恢复</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>登录</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>允许</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>可用</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 重置</numerusform>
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
            <numerusform>%@已重置</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>尚未读取用量</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto 缺少辅助功能权限</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>未报告用量</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>已达限额 · 未报告恢复时间</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>已到恢复时间 · 正在更新用量数据</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 起可再次使用</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>排队中</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>运行中</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>等待您处理</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>已完成</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>出错</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>已取消</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：出错</numerusform>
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
        <translation>无标题</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>新通知</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>就绪</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 正在输入</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>声音输出</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>电源适配器已连接</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>电源适配器已断开</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>大写锁定</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>开</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>关</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>无</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>智能体条形图</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>智能体圆环</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>主智能体 %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>主智能体圆环</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>下次重置</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>聊天状态</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>时间</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>日期</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>周数</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>第二时区</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>倒计时</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>今日进度</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>全年进度</translation>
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
        <translation>下一个日程</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>提醒事项</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>书签</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>自定义文本</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>电池</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>内存</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>可用磁盘空间</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>网速</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>音量</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>运行时间</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>键盘语言</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>摄像头与麦克风</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>保持唤醒</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>无项目</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>刚刚</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %@ 的图像</numerusform>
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
        <translation>刚刚</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分钟前</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小时前</numerusform>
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
        <translation>在对应应用中打开此通知</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>关闭（Esc）</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>关闭列表</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>全部清除</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>其他应用的通知</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>再显示 %lld 条</numerusform>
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
        <translation>无通知</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>在 %@ 中打开</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>从 kelto 的列表中移除 — 通知本身会保留</translation>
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
        <translation>首页</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>第 %lld 页</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>添加页面</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>设置</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>移除</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto：保持唤醒</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>不限时</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15 分钟</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30 分钟</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1 小时</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 小时</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 小时</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ %@ 重置</numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小时 %lld 分钟</numerusform>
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
        <translation>满月</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>渐盈</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>渐亏</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>关</translation>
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
            <numerusform>第 %lld 周</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>文本</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>请在“设置 → 页面与小组件”中填写地点</translation>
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
        <translation>局部多云</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>雾</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>毛毛雨</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>冻毛毛雨</translation>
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
        <translation>冻雨</translation>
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
        <translation>阵雨</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>阵雪</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>雷暴</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>雷暴伴冰雹</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>多云</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>未设置地点</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>正在加载…</translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation>旧金山</translation>
    </message>
    <message id="New York">
        <source></source>
        <translation>纽约</translation>
    </message>
    <message id="São Paulo">
        <source></source>
        <translation>圣保罗</translation>
    </message>
    <message id="London">
        <source></source>
        <translation>伦敦</translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation>柏林</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>伊斯坦布尔</translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation>迪拜</translation>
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
        <translation>东京</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>悉尼</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>打开书签 %@</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>请在“设置 → 页面与小组件”中填写地址</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>现在</translation>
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
            <numerusform>%lld/%lld 个会话正在工作</numerusform>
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
        <translation>请在“设置 → 页面与小组件”中填写地点</translation>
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
            <numerusform>移到第 %lld 页</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>拖动以调整大小</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>调整 %@ 的大小</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>在此放置小组件（%@）</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>空位，第 %lld 列，第 %lld 行</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>选择小组件</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>此页面为空</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>完成</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>编辑小组件…</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>拖动以在 %@ 和 %@ 之间分配宽度</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 与 %@ 之间的分界</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>选择大小</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>仅此大小</translation>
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
            <numerusform>%@ — 当前状态</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ 作为 %2$@</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：此行没有空间</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>显示正在进行的内容 — 计时器、工作中的智能体、音乐。若无内容，则显示此处所选项。</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>自动</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>添加到页面</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：没有空间 — 请先移除或缩小一个小组件</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>此页面没有空间</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>所有小组件均已放置</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>放弃</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>应用</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>保留页面</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>移除页面</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>新页面</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>没有可用的页面了</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>已单独成页</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>松开即可用此小组件新建页面</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>此处无法新建页面</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ 默认</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>编辑</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>移除附加项 %@</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>拖动或点击：小</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>拖动或点击：大，占满整侧</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>缩小 %@</numerusform>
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
        <translation>仍保留页面</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>删除页面 — 点击 ✓ 确认</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>保留第 %lld 页</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>删除第 %lld 页</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code 未登录 — 请在“智能体”选项卡中点击“登录”。</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>10 分钟后仍无回复</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code 已退出（%d）</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex 未登录 — 请在“智能体”选项卡中点击“登录”。</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>代码</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>请先为代码模式选择一个现有的项目文件夹。</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>无回复</translation>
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
        <translation>无法继续此会话 ID。</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>原项目文件夹已不可用。</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>请安装 %@ 命令行以在此回复。</numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>此项目中已有一个回复正在 kelto 中进行。</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>此会话刚在别处被写入。稍等片刻后即可再次回复。</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>登录已更改或尚未就绪 — 请检查提供商。</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>此聊天已在别处被更改。请重新打开。</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>15 分钟后仍无回复</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>会话或项目文件夹无效</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>会话回复无效</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex 已退出（%d）</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>默认</translation>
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
        <translation>极高</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>最低</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 的工作文件夹</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>选择</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>未描述 %@ 的聊天方式</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>无法创建 Codex 的回复文件。</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>响应 %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>无法连接：%@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>响应过大。</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>超时</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>无效地址：%@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>令牌只通过 https 或发送到本机：%@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>无回复（%d）</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>未描述命令</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>未找到 %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>配置提供商</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>尚未连接智能体</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>连接您的 Claude 或 Codex 账户</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · 滚动可在 5 小时和每周两个限额间切换</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · 点击</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · 最近读数</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>复制</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>复制代码</translation>
    </message>
    <message id="%@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@</numerusform>
        </translation>
    </message>
    <message id="Spotify antwortet nicht">
        <source></source>
        <translation>Spotify 无响应</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>请先打开 Spotify，然后重试。</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>已允许控制 Spotify。</translation>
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
        <translation>随机播放：开</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>随机播放：关</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>播放</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>打开 Spotify</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify 未运行</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify 当前未在播放</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>无权限</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>未在播放</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>开始新聊天</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>新聊天</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>默认 · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>推理强度</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>其他文件夹…</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>聊天 — 仅对话，不使用工具</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>代码 — 在项目文件夹中工作，可修改文件</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>工具：%@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>在项目中继续…</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>发送回复</translation>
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
        <translation>，正在运行</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>所有会话</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · 来自终端</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · 来自 %@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>Codex 应用</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>Claude 应用</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 正在工作…</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>切换到此会话</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@，%@ 位于 %@，</numerusform>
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
        <translation>无会话</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 个工作中</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>全部在等待</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>会话：%lld，</numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>会话</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 位于 %@ · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>在聊天中打开</translation>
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
        <translation>请在终端中启动 Claude Code 或 Codex</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>当前聊天</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>全部</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>所有项目</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>刷新聊天</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>项目文件夹不存在，或聊天仍在进行。请先检查。</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>正在读取聊天…</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>无本地聊天</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code 和 Codex · 可以直接在这里开始新聊天。</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>所有聊天</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>在项目中工作</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>代码模式可以修改所选项目中的文件。</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>无项目 · 仅对话</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>其他项目文件夹…</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>项目文件夹</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>实时 · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>显示最近的聊天</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>显示活动会话</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>此聊天使用您的账户</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 正在输入…</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>发送给 %@ 的消息…</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>与 %@ 的新聊天</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>在上方设置模型、推理强度和模式。</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>在下方开始输入 — 按 Enter 发送。</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>发送消息</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>未连接</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>未找到带公开电池服务的配件</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>正在搜索带电池服务的配件…</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>正在连接配件…</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>蓝牙不可用</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>配件已断开。最后的电量及其时间会继续显示。</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>已收到电池电量</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>无法连接手机连接服务</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>已断开连接。重新配对以更新。</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已连接到 %@</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… 已截断：消息过长，无法完整保留。</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>两个大的并排</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>三个并排，两行</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 个字符</numerusform>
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
            <numerusform>来自 %@</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>已固定</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>链接</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>颜色</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>图像</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>静音</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>亮度</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>浅色</translation>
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
        <translation>每个智能体显示为其颜色的条形</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>每个智能体显示为圆环</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>主智能体的限额</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>主智能体显示为圆环</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>最紧的限额何时重置</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>工作中的会话，完成时变绿</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>对话进行时显示圆点</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>小时和分钟</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>星期和日期</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>ISO 周数</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>其他地方的时间</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>距某日期的天数</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>专注计时器运行时显示</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>今天已过去多少</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>今年已过去多少</translation>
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
        <translation>距日程开始的分钟数</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>未完成的提醒事项</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>一个网站，一键直达</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>播放音乐时显示封面</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>一个词，一个表情</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>电量，低于 20% 时变红</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>处理器负载</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>已用内存</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>可用空间</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>每秒下载量</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>输出音量</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>自上次重启以来</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE、EN…</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>锁定时亮起</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>使用时显示绿色/橙色</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>文件架上的文件数</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>已复制条目数</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>电脑保持唤醒时，圆环中显示一个杯子</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>时间</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>日期与世界</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>电脑</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：“%@”不是已知字段</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@：未找到命令“%@”</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>服务器未以 HTTP 响应。</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>该地址重定向到 %@ — 聊天不跟随重定向。</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>服务器返回（HTTP %lld）。</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>服务器无响应 — %lld 秒后已中止。</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>服务器响应大于 %lld KB — 已中止。</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>无法连接服务器：%@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>缺少用量文件。</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>用量文件（尚）不存在 — 一旦出现，kelto 就会读取。</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>用量命令</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>聊天命令</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>继续命令</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>缺少名称。</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>既无用量也无聊天 — 此提供商在 kelto 中无法发挥作用。</translation>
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
            <numerusform>%@ 启动 %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@”不是这台电脑上的可执行程序。</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 需要 {message} 来放置您的消息。</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>该地址不是有效的 URL。</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>仅限 https — 未加密的 (http) 只能发往本机。</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>聊天发往 %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>无法读取用量（不是 JSON）。</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>用量中没有“windows” — 刘海将不显示条形。</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已读取用量：%lld 个时段</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>从文件</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>从命令</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>无</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>命令</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>无聊天</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>尚未配置提供商</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 还需要一些设置</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>kelto 所用的 AI 提供商 — 内置或由您添加，以及各自能做什么。</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>kelto 如何启动，以及在哪里找到设置。</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>kelto 的界面语言。默认为英语。</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>打开的刘海是什么样子 — 黑色、液态玻璃或烟色玻璃。</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>刘海的位置，以及它如何响应指针。</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>刘海左右两侧显示什么，收起和展开时各不相同。</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>打开的刘海有哪些页面，以及页面上的小组件需要什么。</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>收到通知时从刘海中弹出的气泡。</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>快捷键、%@+数字键和滑动手势。</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>刘海显示哪些限额、数据来源以及多久重新读取一次。</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>刘海中的聊天与哪个智能体对话。</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>拖到刘海上的文件，留待以后使用。</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>您复制的内容在刘海中以列表显示 — 文本和图像。</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>手机和受支持配件的电池电量。</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>kelto 需要桌面提供什么、日志存放位置，以及重新开始。</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>版本和背景。</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>刘海</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>内容</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>转为 JPEG</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>转为 PNG</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>转为 HEIC</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>缩小</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>移除位置信息</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>移除背景</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>识别文字</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>合并为一个 PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>压缩</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>正在转换…</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>正在缩小…</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>正在移除位置信息…</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>正在抠图…</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>正在识别文字…</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>正在生成 PDF…</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>正在压缩…</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>无法写入 %@</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已小于 %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>不是图片</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>未找到主体</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>未找到文字</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>无法读取</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>既不是图片也不是 PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>没有可读取的文件</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>磁盘空间不足</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>已取消</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>文本已复制（%lld 行）</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 个新文件</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 个新文件</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已跳过 %lld 个%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>无需处理</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>无位置信息</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>格式</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>某个文件已不可用，或 kelto 无权访问它。</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>并非所有文件都能放到文件架上。请检查它们是否仍然可用，以及 kelto 是否有权访问。</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已放到文件架 — “%@”不会等待，已有操作正在进行</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 页</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>文件架（%lld 个文件）</numerusform>
        </translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>欢迎使用 kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>使用刘海</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>您使用哪些提供商？</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>登录</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>安全地连接 Claude</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>检查连接</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>您的小组件，您的权限</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>缺少图像工具</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>再次点击将删除所有条目，包括已固定的</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>删除所有条目</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>确定删除所有条目</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>清空列表</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>确定吗？</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>放大查看</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>阅读全文</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>在浏览器中打开</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>取消固定</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>固定 — 保持在顶部，永不移除</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>从列表中移除</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>复制此条目</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>固定</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>打开</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>图像过大</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>搜索文本或应用</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>搜索复制的内容</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>清除搜索</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>未找到“%@”相关内容</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>剪贴板历史已关闭</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>尚未复制任何内容</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>设置 → 剪贴板</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>使手势能够作用于打开的刘海。</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>辅助功能</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto 使用桌面的辅助功能总线（AT-SPI）来实现可靠的横向滑动、部分快捷键和系统控制。Grok 的用量和可选的通知小组件也需要它。</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>不开启也可以继续使用 kelto 并点击切换页面。手势和上述功能可能会受限。</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>仅在需要这些功能时开启。之后可以在桌面设置中再次关闭。</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>此桌面未提供辅助功能总线（AT-SPI）。</translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>已允许</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>尚未允许</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>在系统设置中查看…</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>打开辅助功能设置…</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>请在那里开启辅助功能，然后回到此窗口。</translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>开启辅助功能</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>为此会话开启辅助功能总线（AT-SPI）。</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>配置</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>无需检查。</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>重新检查</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>选择您拥有的 — 不必全部连接，以后还可以添加更多。</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>更多提供商 — 即将推出或仅限浏览器</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>您未选择 Claude。您所选的提供商不需要访问 Claude 的登录信息。</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>本地聊天与项目</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>对于 Codex 和 Claude Code，kelto 会读取这些工具的本地登录状态、用量记录和会话。继续聊天时，您的消息会经由所选工具发送给其提供商。</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto 只读取您在其中打开的项目的文件夹；无需设置对您文件的全面访问权限。</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · 登录信息</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>为获取 Claude 的 5 小时和每周限额，kelto 会读取 Claude Code 的登录信息：密钥环（Secret Service）中的“Claude Code-credentials”条目，或 Claude Code 自己的凭据文件。登录信息用于向 Anthropic 发出请求；kelto 不保存其副本。</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto 读取登录信息的方式与 Claude Code 本身相同。您只需在此同意一次，之后一直有效。否则将无法获取 Claude 的精确限额。</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>允许访问 Claude 的登录信息</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>正在读取登录信息…</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>将指针移到屏幕顶部的标签上即可打开 kelto。</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>随时可以在“设置 → 提供商 → 显示配置向导”中再次找到此配置。</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>缺少的权限可以之后在“设置 → 权限”中授予。更新 kelto 时，您的选择会保留。</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>没有响应的日历服务（Evolution Data Server）。您仍然可以继续。</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>当 Claude Code 或 Codex 任务完成、失败或停止时，桌面可以通知您 — 即使刘海处于关闭状态。点击即可在刘海中打开。</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>任务完成时通知</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>允许通知…</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>已允许桌面通知</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>没有响应的通知服务（org.freedesktop.Notifications）。您仍然可以继续。</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>第 %lld 步，共 %lld 步</numerusform>
        </translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>跳过</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>安装…</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>允许…</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>在终端中登录…</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>打开登录页面</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>正在等待终端中的登录…</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>未选择提供商 — 您也可以照常使用 kelto，以后在“设置 → 提供商”中添加。</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>登录时会在终端中运行该工具自己的登录程序，并在浏览器中打开提供商的页面。随后 kelto 会读取该工具所登录的账户。</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto 在刘海中显示您的 AI 提供商。</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>限额还剩多少</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>聊天以及您的 Claude Code 和 Codex 会话 — 在提供商允许的情况下继续</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>任务完成时发出通知</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>每项访问都由您决定</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>我们先说明用途。所有权限都由您自己在桌面中授予。每一步都可以跳过。</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>您的 AI 登录信息保留在提供商处。对于 Claude，密钥环可能会要求输入其密码；您只会在密钥环自己的对话框中输入。</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>不会从浏览器或网页应用中读取聊天。提供商未正式提供的功能，kelto 会显示为“不可用”。</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>订阅并不自动包含 API 使用。需要 API 密钥时，kelto 会事先说明。</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>在此系统上不可用。</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>这些权限仅用于对应的小组件。现在不必设置。</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>显示今天和明天的日程，从桌面的日历（Evolution Data Server）中读取。日历小组件只读取日程，不会创建。</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>请求日历访问权限…</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>打开日历设置…</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>显示未完成的任务，点击即可勾选完成，还可以新建任务。为此 kelto 需要读写您的任务列表。</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>请求任务列表访问权限…</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>打开任务列表设置…</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · 控制</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>读取正在播放的曲目并控制这台电脑上的播放。请先打开 Spotify。连接时只会接入 Spotify 的媒体播放器接口，不会向其他应用开放任何权限。</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>连接 Spotify…</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>剪贴板与文件架</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>只有在您开启历史记录后，剪贴板才会记录您复制的内容。条目保留在这台电脑上；可以在设置中排除某些应用。</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>开启剪贴板历史</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>文件架接收您拖入或选择的文件。</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>kelto 无需任何权限即可显示这台电脑的电池。配件通过蓝牙读取；手机需要经过确认的配对（KDE Connect），仅靠近是不够的。</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>只有在您配置设备时才会使用蓝牙和本地网络。并非所有配件都会报告电池电量。</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>此可选小组件显示其他应用发出的通知。应用名称和预览仅在当前会话中保留在这台电脑上。之后可以在“设置 → 通知”中开启；在那里还可以隐藏预览。</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>打开的刘海</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>玻璃样式由 kelto 自行绘制；背后的颜色不会透出，玻璃只带有所选颜色。收起时，刘海在任何样式下都是黑色。</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>玻璃颜色</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>背景颜色</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>此背景仅用于 Rezir 预览。</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>卡片</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>“跟随系统”遵循桌面的“减少动画”设置。</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>卡片下方的阴影</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>使打开的卡片与其后方的窗口区分开。</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>动画</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>“始终减弱”会用短暂的淡入淡出代替弹簧动画。</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>设置窗口外观</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>“跟随系统”遵循桌面的浅色或深色风格。</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>此窗口</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>刘海始终以深色背景、浅色内容显示。</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>“聊天与会话”显示本地的 Claude Code 和 Codex 历史记录。您可以直接继续，或在项目中重新开始。代码模式可以修改项目文件；其他权限仍由提供商检查。浏览器中的聊天不属于这些本地历史记录。</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>提供商…</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>尚无支持聊天的提供商</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>配置一个后，即可在刘海中与它对话。</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>聊天对象</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>您自己支持聊天的提供商会自动显示在这里。</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>记住打开的聊天</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>回来时仍打开同一个聊天。否则会再次显示最近的聊天和项目。草稿会保留。</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>。在刘海中搜索栏旁也可切换。</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>默认关闭，直到您开启。被密码管理器标记为隐藏的内容永远不会进入列表。您自己输入并复制的密码不带此标记 — 因此此开关默认关闭。</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>记住复制的内容</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>各种文本 — 链接、片段、号码 — 以及复制的图像，包括屏幕截图。</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>访问复制的内容</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>开放 — 桌面不会为此请求权限</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>清空</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>已记住</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>列表</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>最新的在前，已固定的在最顶部 — 它们不计入上限，也永远不会被自动移除。在刘海中：输入即可搜索，↑ ↓ 选择，⏎ 复制，空格键展开卡片。仅保存在这台电脑上的“~/.local/share/kelto”中。</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 个条目</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>最多</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>直到列表已满</translation>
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
        <translation>从不记住来自以下应用的内容</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>在这些应用中复制的内容根本不会被读取。密码管理器默认已在此列出。</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto 通过活动窗口的进程识别应用。Wayland 应用的窗口和 Flatpak 应用无法以此方式识别，因此这份列表挡不住在其中复制的内容。</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>添加应用…</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>尚无内容</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>清空列表？</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>所有记住的条目和图像都将被删除，包括已固定的。</translation>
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
        <translation>与 Rix 一起</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>版本 %@（%@）</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>刘海成为您 AI 智能体的显示屏 — Claude、Codex 和 Grok 还剩多少用量，另有文件架、剪贴板、Spotify 和聊天。</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>详细信息</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>版本</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>构建</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>登录时启动</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto 没有程序坞图标，也没有窗口 — 刘海就是应用本身。</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>无法创建自动启动条目。</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>无法移除自动启动条目。</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>打开设置的方式</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>两种方式中始终至少保留一种。再次打开 kelto（从应用菜单）也会调出此窗口。</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>状态区域中的图标</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>点击即可打开设置。</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>打开的刘海中的齿轮</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>位于卡片下方栏的最右侧。</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>退出</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>刘海会消失，直到 kelto 再次启动。</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>此选择仅对 kelto 生效。默认语言为英语。</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>应用语言</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>无法重新启动 kelto。请退出应用后重新打开。</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>重新启动 kelto 以在所有位置使用所选语言。</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>重新启动 kelto</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>移除快捷键</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 已被其他程序占用。将保留原快捷键。</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>此键盘上没有 %@。将保留原快捷键。</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>此会话不分配系统级快捷键。将保留原快捷键。</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>请按下按键…</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>录制</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>快捷键</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>以此方式打开后，卡片会保持打开，直到您再次按下快捷键、按 Esc 或点击别处。</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>打开和关闭刘海</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>在任何应用中均可使用，无需权限。</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>在打开的刘海中</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>按住 %@ 显示编号，%@ … %@ 切换到对应页面</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>按住 %@ 时，刘海接管键盘，而不会把前台应用挤到一边。需要辅助功能总线。</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>触控板和鼠标</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>横向滑动以翻页</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>在打开的卡片上用两根手指向左或向右滑动。</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>灵敏度</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>下一页需要拉入多少：低为三分之一，中为四分之一，高为七分之一。用力快速滑动总是有效。</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>上下滑动切换 5 小时和每周</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>在带有智能体小组件的页面上，对所有智能体同时生效。</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>尚未询问</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>无法连接通知服务</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>会话总线不允许 kelto 监听</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>没有可监听的会话总线</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>无法监视通知</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>正在监听新横幅</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>气泡</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>大小</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>大号是中号的一倍半，小号比中号小三分之一。文字和图标随之缩放。</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>任务</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code 和 Codex：完成、失败或取消 — 作为桌面通知，每项只通知一次。</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>桌面通知</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>允许…</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>其他应用</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>为此，kelto 会在会话总线上监听各程序发送给通知服务的通知。桌面的通知横幅照常显示。不会保存或记录任何内容；该列表仅存在于内存中。</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>显示其他应用的通知</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>来自消息、邮件、日历等的横幅将以气泡形式显示在刘海下方，而不是右上角。点击可在对应应用中打开通知，堆叠图标显示最近的通知。</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>状态</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>隐藏预览文本</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto 将只显示通知来自哪个应用。</translation>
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
            <numerusform>本次会话 %lld 条</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>空</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>将第 %lld 页左移</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>左移</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>将第 %lld 页右移</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>右移</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>移除第 %lld 页</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>页面</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>此处从上到下对应刘海中从左到右；编号即 %@ 数字键。页面上有哪些小组件，请直接在刘海中修改：使用页面右键菜单中的“编辑小组件…”、空白页面上的“选择小组件”，或供屏幕阅读器使用的标签操作“编辑页面”。始终至少保留一个页面。</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>打开时</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>卡片打开时显示</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>文件架中有文件时转到文件架</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>重置</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>将页面重置为默认</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>一个包含计时器和音乐的页面。文件架、剪贴板和聊天会保留其内容。</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>否则使用上方的选择。</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>为此，文件架需要作为小组件放在某个页面上。</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>小组件所需信息</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>适用于各页面和刘海旁。天气和日出日落数据来自 Open-Meteo（无需账户），每 30 分钟更新一次。日程和提醒事项会在首次显示时请求一次访问权限。</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>例如 北京</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>天气和日出日落的地点</translation>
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
        <translation>倒计时至</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>例如 🚀 或 专注</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>权限</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>Linux 桌面不像其他系统那样为这些功能设置权限：服务要么正在运行并已开启，要么没有。kelto 只在某项功能需要时才询问。</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>开启</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>桌面的辅助功能总线（AT-SPI）：用于 %@ 数字键、系统控制和读取其他窗口。</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>日历与提醒事项</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server：为小组件提供日程和任务。</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>密钥环</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>桌面的 Secret Service：存放您自定义提供商的 API 密钥。</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>在会话总线上监听各程序发送的通知。</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>通过桌面的播放器接口（MPRIS）读取曲目并控制播放；无需权限，只需 Spotify 正在运行。</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>打开所有权限的介绍…</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>不可用</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>已开启</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>可连接</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>无响应</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>正在监听</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>文件夹</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>诊断日志</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt 和 grok-usage.txt，各自的最后 20 行。</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>自定义提供商</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>每个提供商一个 JSON 文件。</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>从头开始</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>重置…</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>要重置所有设置吗？</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>所有设置</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>位置、页面、外观、手势、快捷键。文件架、剪贴板、聊天和登录信息将保留。</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>指针</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>从侧边移入时立即打开</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>当指针沿边缘经过顶栏移来时，刘海不会等待。</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>指针穿过刘海</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>指针原本会跳过刘海。kelto 会让它无形地穿过 — 屏幕感觉是连贯的。</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>触觉反馈</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>在触控板支持时，展开、翻页和吸附时会有轻微的点击感。</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>打开延迟</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>越短感觉越快，但路过时也会打开。默认 0.12 秒。</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> 秒</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>在刘海中显示</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>kelto 无法设置其音量或亮度的屏幕将保留桌面自己的显示。不播放音量点击声。</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>在刘海中显示音量和亮度</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>不可用</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>显示新的声音输出</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>插入耳机、选择扬声器：刘海会短暂显示新设备的名称。</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>显示电源适配器连接</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>显示大写锁定变化</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>这些按键会在刘海中以条形显示其级别，同样为 16 级（按住 %@ 可更精细）。</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>这些按键已被其他程序占用 — 将保留其显示。</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>此会话不允许任何程序接管这些按键 — 将保留系统的显示。</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>部分按键已被其他程序占用 — 这些按键将保留其显示。</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>隐私</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>在屏幕共享中隐藏</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>在视频通话、屏幕共享和录屏中，其他人看不到刘海。</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>位置</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>呈现方式</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>“自动”会在没有摄像头开孔的显示器上使用独立的浮岛。页面、文件架和控件保持不变。</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>位置</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>“顶部居中”紧贴真实的摄像头开孔；在其他位置，它是一个可展开为同一张卡片的标签。</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>主显示器</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>显示器</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>指针在何处打开它</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>宽度</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>深度</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>深度从屏幕边缘算起。越小表示指针必须到达边缘，路过时不会发生。</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>整个绘制的刘海 — 摄像头开孔及其两侧。打开时，整张卡片都保持感应，以免阅读时收起。</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>悬停区域</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld，共 %lld × %lld 点</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> （缩小绘制）</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>自定义提供商…</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>登录其他账户</translation>
    </message>
    <message id="%@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@…</numerusform>
        </translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation>添加</translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>添加提供商或账户</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>尚无描述</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>功能：%@</numerusform>
        </translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>提供商目录</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 个已知的 AI 提供商，以及 kelto 对每个能做什么。</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>“仅限浏览器”会打开提供商的页面 — 在 kelto 中无法使用其聊天和任务。若有命令行或 HTTP 接口，可以将其添加为自定义提供商；API 密钥通常与订阅分开计费。</translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>高级</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — 第 %lld 行</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>提供商已加载；此处不起作用。</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>文件未加载。请检查括号和引号；只有“id”和“name”是必填项。</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>提供商文件</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>每个提供商一个 JSON 文件 — “添加提供商”会为您创建。</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>打开文件夹</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>重新加载</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>文件格式</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>用量来自文件或命令的输出：{&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}。聊天通过命令（会填入 {message} 和 {session}）或通过 HTTP 进行。密钥应存放在密钥环中，而不是文件中。</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>在文件夹中创建示例</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>关于 %@ 的更多信息</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>密钥以明文存储在文件中。</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>移至密钥环</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>不再在 kelto 中显示</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>在文件管理器中显示文件</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>移除…</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>在终端中</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>打开页面</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>取消</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>重新登录</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>要移除“%@”吗？</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>文件将移至回收站，已存储的密钥将从密钥环中移除。</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto 与您的 AI 提供商协同工作</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>限额还剩多少 — 在刘海中一目了然</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>快速提问，无需切换应用</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Claude Code 和 Codex 正在运行的会话</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>请在下方选择您使用的提供商，或添加自己的提供商。计时器、音乐、文件架和剪贴板在没有任何提供商时也能使用。</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>在 kelto 中</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>“已配置”表示 kelto 刚刚检查过登录。Claude Code 和 Codex 命令行各自保持一个账户登录；如果登录另一个账户，它会有自己的聊天和数据，切换回来时第一个账户的数据也会恢复。</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>更多提供商</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>自定义提供商</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>适用于具有命令行或 HTTP 接口的服务：用量、聊天或两者兼有。</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>添加提供商…</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>首次配置</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>首次启动时的步骤：选择提供商、登录、检查、通知。</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>显示配置向导</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>条形颜色</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} 会替换为您的消息，{session} 会替换为命令返回的会话。kelto 直接启动该命令，不经过 shell。</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>密钥存入 Secret Service 的密钥环，绝不写入文件。API 密钥通常由提供商与订阅分开计费 — kelto 不显示相关费用。</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>没有聊天时，提供商仅显示其用量。</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>添加提供商</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>检查</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>适用于具有命令行或 HTTP 接口的服务。kelto 会在保存前检查这些信息。</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>名称</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>例如 我的智能体</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>应用（应用 ID，可选）</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>例如 com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>该应用提供图标，在刘海中点击即可打开它。</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>文件</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>选择…</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>my-agent usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>预期格式为 {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}。若无用量，刘海不会为此提供商显示条形。</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>my-agent ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>继续（可选）</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>my-agent ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>地址</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>API 密钥（可选）</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>回复字段</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>会话字段（可选）</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>检查</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>三个大的并排。</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>五个并排。</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>将文件拖到刘海上：拖动时它就会展开并打开文件架。每个文件都会被复制进来并保留原名。将文件拖出即可复制到任意窗口；之后卡片保持打开，直到您点击别处。单击选择，按住 %@ 或 %@ 可多选，在空白处拖动可框选，双击打开。</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>无文件</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 个文件</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 个文件</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>在文件架上</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>平铺</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>也将复制的图像放到文件架上</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>它们本来就会进入剪贴板；开启后还会以文件形式保存在这里。</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>清空文件架？</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>文件架中的文件将移至回收站。原文件保留在原处。</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>再次允许 %@</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>从不自动显示 %@</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>状态</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>收起</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>展开</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>侧边位</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>外侧</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>内侧，刘海旁</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>显示正在进行的内容 — 计时器、工作中的智能体、Spotify。若无内容，则显示下方的图标。</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>从不自动显示</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>大 — 占满整侧</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>收起时刘海的形状</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>两侧的宽度</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>在右侧显示文件放入和聊天回复</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>显示片刻，随后恢复所选图标。</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>点击一侧进行设置。在刘海中也可以：长按后拖动角落调整大小，“+”添加第二个，“−”移除。</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>点击一侧进行设置。</translation>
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
        <translation>展开，内侧</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>展开</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@侧，%2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>一个大的代替两个小的；音乐会显示封面、标题和艺人。</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>仅在只有一个附加项时可用：将内侧设为“无”，即可腾出空间。</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@侧：%2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>显示</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>条形颜色：Claude 红色，Codex 蓝色，Grok 白色，自定义提供商使用各自的颜色。</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>请先配置一个提供商，然后这里才有可选项。</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>主要提供商</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>在收起的刘海的条形中排在最前。</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>条形和卡片显示</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>默认：两个限额一起显示。收起的刘海显示更紧张的限额。Grok 仅显示每周限额。</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>刷新</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>查询过于频繁时，Claude 的用量查询会被限流 — 低于 30 秒通常得不偿失。</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>打开时，刷新间隔</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>收起时，刷新间隔</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>立即刷新</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>立即重新读取</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>间隔将从下次打开或收起时生效。</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>数据来源</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>只读取数字和时间戳。日志中的对话内容不会被分析，也绝不会离开这台电脑。</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>无需登录即可估算 Claude 用量</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>每 5 小时的预算，根据本地日志统计。</translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>放入</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>放入并%@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>不适用于这些文件</translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>转换</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已选择 %lld 个</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>共享</translation>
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
        <translation>清空文件架</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@，正在放入文件架</numerusform>
        </translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>预览</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>复制 %lld 个文件</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>全选</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>移除 %lld 个文件</numerusform>
        </translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>将文件拖到这里</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>原文件保留在原处。</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>今日电池记录</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>在放置了电池小组件且 kelto 运行期间本地记录。用量以百分点计；空缺和充电时段不计入。</translation>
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
            <numerusform>已用 %lld 个百分点</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>无法保存记录</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>电量 · 绿色 = 充电中 · 仅显示已记录时段</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>今天</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>今日记录从现在开始。</translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld %</numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>正在充电</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>已接通电源</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>正在读取电量…</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>电量不可用</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>未找到电池</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>配置设备电池</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>没有响应的日历服务（Evolution Data Server）</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>日程需要访问权限</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>无权访问日历</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>允许访问</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto 需要访问您的日历</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>设置 → 隐私 → 日历</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>打开系统设置</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>今明两天无安排</translation>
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
        <translation>打开日历</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>允许访问日历</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>今天没有日程</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>今明两天没有日程</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>日历空闲</translation>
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
        <translation>进行中 · 至 </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>明天 </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>今天，%@，第 %lld 周</numerusform>
        </translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>显示器</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>声音</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>静音或取消静音</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>在声音设置中选择声音输出</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>打开声音输出</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>打开桌面的声音设置。请在那里为整台电脑选择输出设备。</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>仅显示。只能在桌面设置中开启或关闭。</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>开</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>允许</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>蓝牙</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>无法打开声音设置</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>打开桌面的声音设置，以选择扬声器或其他设备。</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>确定</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>开</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>关闭</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>停止保持唤醒</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>让电脑保持唤醒 — 右键点击可选择时长</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>便笺已满 – 其余内容放不下</translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>便笺… 会一直保留，直到您删除</translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>通知已关闭</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>缺少权限</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>无连接</translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>显示通知</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>显示 %lld 条通知</numerusform>
        </translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>仅清空 kelto 的列表</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>新横幅会显示在这里。列表仅保留到退出为止。</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>请在设置中开启通知。</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>新提醒事项…</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>未保存</translation>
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
            <numerusform>%lld 年后</numerusform>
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
        <translation>下个月</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>上个月</translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 个月后</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 个月前</numerusform>
        </translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>下周</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>上周</translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 周后</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 周前</numerusform>
        </translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>后天</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>前天</translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 天后</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小时后</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 小时前</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分钟后</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 分钟前</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld 秒后</numerusform>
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
            <numerusform>%lld 项未完成 — 打开提醒事项</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>待办：%lld 项未完成</numerusform>
        </translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>允许访问提醒事项</translation>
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
        <translation>日历服务（Evolution Data Server）无响应。</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>无权访问提醒事项</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto 需要访问您的提醒事项</translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>完成 %@</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>处理器</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>内存</translation>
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
        <translation>分钟</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>分钟或 H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>精确计时时长</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>重新设置剩余时间 · 例如 97 或 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>分钟或 H:MM · 例如 97 或 1:37</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>计时时长</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>请输入 1 分钟到 12 小时。</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>开始</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>已暂停</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 运行中</numerusform>
        </translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>设置时长…</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>设置精确时长</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>设置计时时长</translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>计时器，%@</numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ 分钟</numerusform>
        </translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>结束提示音：开</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>结束提示音：关</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>专注 ↔ 休息</translation>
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
        <translation>请在设置中选择地点</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>自动</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>移除配件</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>手机</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>电量通过 KDE Connect 在本地加密传输。较早的数值会标注时间。断开连接后请重新配对。</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>请在手机上安装 KDE Connect，并在 KDE Connect 中将其与这台电脑配对；两台设备都会请您确认。之后 kelto 即可读取手机的电量。</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>连接</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>断开连接</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>忘记设备</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>停止配对</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>配对手机</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>蓝牙配件</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>无线耳机通常不会通过公开的蓝牙电池服务提供左耳机、右耳机和充电盒的电量。仅当该型号提供此服务时才会显示。对于音箱、定位标签及其他配件，不会编造任何数值。</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>带有公开蓝牙电池服务的配件可以直接向 kelto 报告电量。</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>连接</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>停止搜索</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>搜索配件</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>宽版小组件中的每日耗电量指的是这台电脑。</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>顶部</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>底部</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>侧边</translation>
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
        <translation>1 分钟</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2 分钟</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5 分钟</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10 分钟</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>不估算</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>25 万 token</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>50 万 token</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>100 万 token</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>200 万 token</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>500 万 token</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>Anthropic 自己的用量显示，通过 Claude Code 的登录获取 — 与 /usage 相同的数值。登录过期时，Claude Code 会自行续期。</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Codex CLI 写入其会话日志的限额，含 5 小时和每周时段。</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>通过辅助功能，从 Grok Bot 应用的账户菜单读取的每周用量。</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>已允许访问，但缺少 Claude Code 的登录信息：既没有密钥环项目“Claude Code-credentials”，也没有文件 ~/.claude/.credentials.json。没有它，就无法获取 Claude 的确切限额。</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>编辑页面</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>此桌面没有可显示图标的系统托盘。如果齿轮也已关闭，再次启动 kelto 即可打开此窗口。</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>为避免此聊天内容过大，较早的行未被保留。</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>打开刘海</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>开始计时</translation>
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
        <translation>回车</translation>
    </message>
    <message id="Rücktaste">
        <source></source>
        <translation>退格</translation>
    </message>
    <message id="Dieser Rechner">
        <source></source>
        <translation>这台电脑</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>应用程序 ID</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>不可用：此桌面不向程序提供触觉反馈。</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>不可用：没有显示器带有摄像头开孔。</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>不可用：在 X11 下，任何窗口都无法避开屏幕共享和录制。</translation>
    </message>
</context>
</TS>
